/*
 * Flood fill that starts from the picture's whole border and works inwards over pixels of the
 * background colour.
 */
#include "KeyColorFill.h"

#include <QPoint>

#include <vector>

void fillOutsideWithKey(QImage &picture, QRgb background, QRgb key)
{
    // A recoloured pixel must stop matching the background; with equal colours the loop below
    // would not end.
    if ((background & RGB_MASK) == (key & RGB_MASK))
        return;
    const int w = picture.width();
    const int h = picture.height();
    const auto isBackground = [&](int x, int y) { return (picture.pixel(x, y) & RGB_MASK) == (background & RGB_MASK); };

    std::vector<QPoint> pending;
    for (int x = 0; x < w; ++x) {
        pending.emplace_back(x, 0);
        pending.emplace_back(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        pending.emplace_back(0, y);
        pending.emplace_back(w - 1, y);
    }
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        // Drops points outside the picture, which covers an empty one, and pixels queued twice,
        // such as the corners.
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h || !isBackground(p.x(), p.y()))
            continue;
        picture.setPixel(p, key);
        pending.emplace_back(p.x() + 1, p.y());
        pending.emplace_back(p.x() - 1, p.y());
        pending.emplace_back(p.x(), p.y() + 1);
        pending.emplace_back(p.x(), p.y() - 1);
    }
}
