#pragma once

#include <QImage>
#include <QString>

#include <vector>

// The pictures of the sample course's first vocabulary, for its word cards: 160 by 160,
// drawn flat and bright on white, one for each word ("mother.bmp", "dog.bmp", ...).
struct WordPicture {
    QString fileName;
    QImage picture;
};

std::vector<WordPicture> familyWordPictures();
