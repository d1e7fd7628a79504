#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <functional>

// What the sample course's word pictures are drawn on and with: a white square of
// PictureSide pixels, painted smoothly, and round-ended lines.
namespace pictureCanvas {

inline constexpr int PictureSide = 160;

// The outlines and the red that every picture shares.
inline const QColor ink(0x3A, 0x2E, 0x2A);
inline const QColor red(0xE0, 0x4B, 0x4B);

QImage canvas(const std::function<void(QPainter &)> &draw);
QPen line(const QColor &colour, qreal width);

} // namespace pictureCanvas
