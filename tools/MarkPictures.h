#pragma once

#include <QImage>
#include <QString>

#include <vector>

// The mark pictures at the right edge of the menu's entries, 40 by 40, on the course's
// transparent green.
struct MarkPicture {
    QString fileName; // in BitMap
    QImage picture;
};

std::vector<MarkPicture> markPictures();
