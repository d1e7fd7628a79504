/*
 * Makes one colour of a picture transparent by rewriting a converted copy, so the caller's image
 * stays as it was.
 */
#include "KeyColor.h"

#include <QPainter>

namespace common {

QRgb rgbOfColor(std::uint32_t color)
{
    // The byte order is the reverse of QRgb's: 0x00FF8000 gives red 0, green 128, blue 255.
    return qRgb(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                static_cast<int>((color >> 16) & 0xFFu));
}

QImage withKeyColorLeftOut(const QImage &picture, QRgb key)
{
    if (picture.isNull())
        return {};
    // This format holds each pixel as one unpremultiplied QRgb, which the cast and the exact
    // comparison below rely on.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb keyRgb = key & RGB_MASK;
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] & RGB_MASK) == keyRgb)
                line[x] = 0;
        }
    }
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QRgb topRightColor(const QImage &picture)
{
    if (picture.isNull())
        return 0;
    return picture.pixel(picture.width() - 1, 0);
}

void drawWithKeyColor(QPainter &painter, QPoint at, const QImage &picture, QRgb key)
{
    if (!picture.isNull())
        painter.drawImage(at, withKeyColorLeftOut(picture, key));
}

} // namespace common
