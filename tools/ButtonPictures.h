#pragma once

#include <QImage>
#include <QString>

#include <vector>

// The 34 by 28 pictures of the windows' picture buttons, one file for each state a
// window uses: "<button>.bmp" for the normal picture, then "<button>Up.bmp",
// "<button>Over.bmp", "<button>Down.bmp" and "<button>Disabled.bmp".
struct ButtonPicture {
    QString fileName; // in BitMap
    QImage picture;
};

std::vector<ButtonPicture> buttonPictures();
