#pragma once

#include <QImage>
#include <QString>

// Writes a picture as a 24-bit BMP, making the folders on the way; throws
// std::runtime_error naming the file when it cannot.
void saveBmp24(const QImage &picture, const QString &path);
