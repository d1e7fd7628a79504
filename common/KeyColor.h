#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

#include <cstdint>

class QPainter;

namespace common {

// A colour of the course's records: red in the low byte, then green and blue; the top
// byte marks palette-relative colours and takes no part in comparisons.
QRgb rgbOfColor(std::uint32_t color);

// The picture with every pixel of exactly the key colour (alpha ignored) made fully
// transparent, ready to be drawn over a background.
QImage withKeyColorLeftOut(const QImage &picture, QRgb key);

// The key colour that a picture carries itself: its top-right pixel.
QRgb topRightColor(const QImage &picture);

// Draws a picture with its top-left corner at `at`, leaving out the key colour's pixels.
void drawWithKeyColor(QPainter &painter, QPoint at, const QImage &picture, QRgb key);

} // namespace common

