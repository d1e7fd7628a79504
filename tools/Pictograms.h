#pragma once

#include <QImage>
#include <QString>

#include <vector>

// The 20 by 20 pictograms of the exercise window's buttons, white on black: the grey
// level of a pixel is how much of it the shape covers, so the window draws them in any
// colour with soft edges ("DrillPlay.bmp", "DrillNext.bmp", ...).
struct Pictogram {
    QString fileName; // in BitMap
    QImage picture;
};

std::vector<Pictogram> exercisePictograms();
