/*
 * Paints the programs' icons afresh at each size in ApplicationIconSizes. The painting works on a
 * fixed grid of 100 by 100 units scaled to the pixel size, so one set of numbers serves every
 * size. The pictures are returned in memory, two for each size, and writing them out is left to
 * the caller.
 */
#include "ApplicationIcons.h"

#include "ArtworkPalette.h"
#include "Icons.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// A rounded tile in the course's blues with a white pictogram, and a yellow corner
// badge for the teacher's program.
QImage tile(int size, icons::Icon icon, bool withBadge)
{
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are hundredths of the tile: the 92-unit body is 14.72 pixels wide
    // at size 16 and 235.52 at size 256.
    painter.scale(size / 100.0, size / 100.0);
    const QRectF body(4, 4, 92, 92);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, palette::sky);
    shade.setColorAt(1, palette::deepBlue);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(body, 22, 22);
    icons::draw(painter, icon, body.adjusted(16, 16, -16, -16), palette::white, palette::deepBlue);
    if (withBadge) {
        const QRectF badge(56, 56, 40, 40);
        painter.setBrush(palette::sun);
        painter.setPen(QPen(palette::white, 4));
        painter.drawEllipse(badge);
        icons::draw(painter, icons::Icon::Tick, badge.adjusted(9, 9, -9, -9), palette::navy, palette::sun);
    }
    return picture;
}

} // namespace

std::vector<ApplicationIcon> applicationIcons()
{
    std::vector<ApplicationIcon> all;
    for (const int size : ApplicationIconSizes) {
        all.push_back({QStringLiteral("mirvell-english"), size, tile(size, icons::Icon::Book, false)});
        all.push_back({QStringLiteral("mirvell-teacher"), size, tile(size, icons::Icon::Checklist, true)});
    }
    return all;
}
