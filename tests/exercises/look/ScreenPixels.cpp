/*
 * Grabs the part of a window under one widget and answers questions about its pixels. Areas come
 * in the widget's logical pixels and pass through `onPicture` first, while the counts returned are
 * of picture pixels and so grow with the screen's scale.
 */
#include "ScreenPixels.h"

#include <QWidget>
#include <QtMath>

#include <cmath>
#include <cstdlib>

ScreenPixels::ScreenPixels(QWidget *widget)
{
    QWidget *window = widget->window();
    const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
    m_picture = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
}

QRect ScreenPixels::onPicture(const QRect &area) const
{
    const qreal s = scale();
    // Rounds outwards, so partly covered pixels count. At scale 1.5 the single column x = 1
    // becomes columns 1 to 2. The +1 and -1 are there because QRect's right and bottom are
    // inclusive.
    const QRect scaled(QPoint(qFloor(area.left() * s), qFloor(area.top() * s)),
                       QPoint(qCeil((area.right() + 1) * s) - 1, qCeil((area.bottom() + 1) * s) - 1));
    // An area wholly outside the picture becomes empty, and the counts are then 0.
    return scaled & m_picture.rect();
}

int ScreenPixels::near(const QRect &area, const QColor &colour) const
{
    const QRect pixels = onPicture(area);
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            count += alike(m_picture.pixel(x, y), colour) ? 1 : 0;
    }
    return count;
}

int ScreenPixels::otherThan(const QRect &area, const QColor &colour) const
{
    const QRect pixels = onPicture(area);
    return pixels.width() * pixels.height() - near(area, colour);
}

int ScreenPixels::differing(const ScreenPixels &other, const QRect &area) const
{
    const QRect pixels = onPicture(area) & other.onPicture(area);
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            count += m_picture.pixel(x, y) != other.m_picture.pixel(x, y) ? 1 : 0;
    }
    return count;
}

int ScreenPixels::bandsOf(const QRect &area, const QColor &colour) const
{
    const QRect pixels = onPicture(area);
    int bands = 0;
    bool inBand = false;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        bool holds = false;
        for (int x = pixels.left(); x <= pixels.right() && !holds; ++x)
            holds = alike(m_picture.pixel(x, y), colour);
        // Counts only a band's first row: rows no, yes, yes, no, yes give 2.
        bands += holds && !inBand ? 1 : 0;
        inBand = holds;
    }
    return bands;
}

bool alike(QRgb pixel, const QColor &colour, int tolerance)
{
    // Channel differences are summed: at tolerance 60, 20+20+19 is alike, 20+20+20 is not.
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green())
        + std::abs(qBlue(pixel) - colour.blue())
        < tolerance;
}
