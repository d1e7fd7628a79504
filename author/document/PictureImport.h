#pragma once

#include "Expected.h"

#include <QImage>
#include <QSize>
#include <QString>

// A picture an author brings for the course (a PNG, JPEG or BMP file, or the clipboard's),
// made into what the exercise modules read: a BMP no larger than the exercise shows it,
// its proportions kept, saved beside the material file under a name of its own.

// The picture scaled down to fit `shown`, never up; transparency laid on white.
QImage pictureForCourse(const QImage &picture, QSize shown);

// Saves it as a BMP in the folder `folderHostPath`, named after `words` ("black-cat.bmp"),
// never over another file. Returns the file's name.
common::Expected<QString> savePictureForCourse(const QImage &picture, QSize shown, const QString &folderHostPath,
                                               const QString &words);
