#include "TitlePictures.h"

#include "ArtworkPalette.h"
#include "Icons.h"

#include <QPainter>

namespace {

using icons::Icon;

struct KindLook {
    Icon icon;
    QColor badge;
};

// Kinds that the same exercise module runs share a pictogram; the badge's shade tells
// the variants apart.
KindLook lookOf(int kind)
{
    switch (kind) {
    case 1: return {Icon::Info, palette::sky};
    case 2: return {Icon::Book, palette::blue};
    case 3: return {Icon::Book, palette::indigo};
    case 4: return {Icon::Book, palette::teal};
    case 5: return {Icon::Microphone, palette::blue};
    case 6: return {Icon::Cards, palette::teal};
    case 7: return {Icon::CardStack, palette::teal};
    case 8: return {Icon::Headphones, palette::blue};
    case 9: return {Icon::Book, palette::deepBlue};
    case 10: return {Icon::Headphones, palette::indigo};
    case 11: return {Icon::Book, palette::sky};
    case 12: return {Icon::Headphones, palette::teal};
    case 13: return {Icon::Book, palette::navy};
    case 14: return {Icon::Key, palette::indigo};
    case 15: return {Icon::Pencil, palette::blue};
    case 16: return {Icon::Bubbles, palette::teal};
    case 17: return {Icon::Bubbles, palette::blue};
    case 18: return {Icon::Checklist, palette::indigo};
    case 19: return {Icon::Checklist, palette::teal};
    case 20: return {Icon::Blocks, palette::blue};
    case 21: return {Icon::Bubbles, palette::indigo};
    default: return {Icon::Magnifier, palette::deepBlue};
    }
}

// A rounded badge with a soft highlight, the pictogram in white on it. The badge leaves
// a few pixels free on its right, so the caption does not touch it.
QImage badge(const KindLook &look)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body(2.5, 3.5, 33, 33);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, look.badge.lighter(125));
    shade.setColorAt(1, look.badge);
    painter.setPen(QPen(look.badge.darker(120), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, 9, 9);
    icons::draw(painter, look.icon, body.adjusted(6, 6, -6, -6), palette::white, look.badge);
    return picture;
}

} // namespace

QImage sectionTitlePicture()
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body(2.5, 3.5, 33, 33);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, palette::sun.lighter(110));
    shade.setColorAt(1, palette::sun.darker(108));
    painter.setPen(QPen(palette::sun.darker(130), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, 9, 9);
    icons::draw(painter, icons::Icon::Folder, body.adjusted(5, 5, -5, -5), palette::white, palette::sun);
    icons::draw(painter, icons::Icon::Book, body.adjusted(10, 13, -10, -5), palette::sun.darker(140), palette::white);
    return picture;
}

QImage exerciseTitlePicture(int kind)
{
    return badge(lookOf(kind));
}
