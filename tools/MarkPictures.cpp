/*
 * Paints the menu's mark pictures in memory and pairs each with its file name. A mark starts as a
 * white canvas, gets a badge or a ring, and ends in keyed, which recolours the outer white. That
 * step has to be last, because the smoothed edge must blend with white and not with the key
 * colour.
 */
#include "MarkPictures.h"

#include "ArtworkPalette.h"
#include "Icons.h"
#include "KeyColorFill.h"

#include <QPainter>

namespace {

QImage canvas()
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// Drawn on white, which the entry is, then everything white around the badge becomes the
// transparent green: the badge's soft edge stays blended with white.
QImage keyed(QImage picture)
{
    fillOutsideWithKey(picture, qRgb(255, 255, 255), palette::markKey);
    return picture;
}

// The one-pixel outline is centred on this circle, so it spans 4 to 36 and leaves a white margin
// for the fill to run round.
const QRectF circle(4.5, 4.5, 31, 31);

void disc(QPainter &painter, const QColor &colour)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(circle.center() - QPointF(5, 6), 26);
    shade.setColorAt(0, colour.lighter(125));
    shade.setColorAt(1, colour);
    painter.setPen(QPen(colour.darker(125), 1));
    painter.setBrush(shade);
    painter.drawEllipse(circle);
}

QImage iconMark(const QColor &colour, icons::Icon icon, qreal inset)
{
    QImage picture = canvas();
    QPainter painter(&picture);
    disc(painter, colour);
    // The coloured disc surrounds the white shape and keeps the fill away from it. An inset of 6
    // gives a box of 19 by 19.
    icons::draw(painter, icon, circle.adjusted(inset, inset, -inset, -inset), palette::white, colour);
    painter.end();
    return keyed(picture);
}

QImage gradeMark(const QColor &colour, int grade)
{
    QImage picture = canvas();
    QPainter painter(&picture);
    disc(painter, colour);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(22);
    painter.setFont(font);
    painter.setPen(palette::white);
    painter.drawText(circle.adjusted(0, 1, 0, 0), Qt::AlignCenter, QString::number(grade));
    painter.end();
    return keyed(picture);
}

// Not done yet: an empty dashed ring, quiet next to the coloured marks.
QImage notDone()
{
    QImage picture = canvas();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen ring(palette::grey, 2.5, Qt::DashLine, Qt::RoundCap);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    // The middle is white too, and turns into the key colour only if a gap between dashes lets the
    // fill through.
    painter.drawEllipse(circle.adjusted(2, 2, -2, -2));
    painter.end();
    return keyed(picture);
}

} // namespace

std::vector<MarkPicture> markPictures()
{
    // Reject.bmp holds the tick and NoReject.bmp the cross, so go by the picture here, not by the
    // name.
    return {
        {QStringLiteral("NoExecut.bmp"), notDone()},
        {QStringLiteral("Vieving.bmp"), iconMark(palette::sky, icons::Icon::Eye, 6)},
        {QStringLiteral("Reject.bmp"), iconMark(palette::pass, icons::Icon::Tick, 5)},
        {QStringLiteral("NoReject.bmp"), iconMark(palette::fail, icons::Icon::Cross, 6)},
        {QStringLiteral("2.bmp"), gradeMark(palette::grade2, 2)},
        {QStringLiteral("3.bmp"), gradeMark(palette::grade3, 3)},
        {QStringLiteral("4.bmp"), gradeMark(palette::grade4, 4)},
        {QStringLiteral("5.bmp"), gradeMark(palette::grade5, 5)},
        {QStringLiteral("VievingInstr.bmp"), iconMark(palette::blue, icons::Icon::Book, 6)},
    };
}
