/*
 * Draws the pictograms as vector shapes on a grid of 100 by 100 units. draw() is the way in: it
 * fits the grid to the caller's box, calls the function for the chosen icon and puts the painter
 * back as it was. The icon functions can therefore leave pens, brushes, fonts and even the
 * transform changed, and each sets the pen and brush it needs instead of relying on what came
 * before. Stroke widths are grid units too, so lines grow and shrink with the box.
 */
#include "Icons.h"

#include <QPainter>
#include <QPainterPath>

namespace icons {

namespace {

// Round caps reach half the pen's width past the end points, so a line's coordinates need that
// much room to the edge of the grid.
QPen roundPen(const QColor &ink, qreal width)
{
    return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The stem, its upper serif and the foot overlap on purpose; in one opaque ink they merge into a
// single letter.
void info(QPainter &p, const QColor &ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(50, 22), 9, 9);
    p.drawRoundedRect(QRectF(41, 38, 18, 46), 6, 6);
    p.drawRoundedRect(QRectF(33, 38, 20, 10), 4, 4);
    p.drawRoundedRect(QRectF(33, 76, 34, 10), 4, 4);
}

void book(QPainter &p, const QColor &ink)
{
    p.setPen(roundPen(ink, 7));
    p.setBrush(Qt::NoBrush);
    // The pages mirror each other about x 50, so 38 on the left answers to 62 on the right. Both
    // start and end on the spine; moving a point means moving its twin.
    QPainterPath left;
    left.moveTo(50, 30);
    left.cubicTo(38, 22, 22, 22, 10, 26);
    left.lineTo(10, 80);
    left.cubicTo(22, 76, 38, 76, 50, 84);
    QPainterPath right;
    right.moveTo(50, 30);
    right.cubicTo(62, 22, 78, 22, 90, 26);
    right.lineTo(90, 80);
    right.cubicTo(78, 76, 62, 76, 50, 84);
    p.drawPath(left);
    p.drawPath(right);
    p.drawLine(QPointF(50, 30), QPointF(50, 84));
    p.setPen(roundPen(ink, 4));
    for (qreal y : {42.0, 54.0, 66.0}) {
        // The text lines drop by 2 towards the spine.
        p.drawLine(QPointF(20, y), QPointF(40, y + 2));
        p.drawLine(QPointF(60, y + 2), QPointF(80, y));
    }
}

void microphone(QPainter &p, const QColor &ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(36, 10, 28, 48), 14, 14);
    p.setPen(roundPen(ink, 7));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, counted anticlockwise from the right. Starting at
    // 180 and spanning 180 gives the lower half, whose lowest point at y 72 is where the stand
    // begins.
    p.drawArc(QRectF(24, 26, 52, 46), 180 * 16, 180 * 16);
    p.drawLine(QPointF(50, 72), QPointF(50, 86));
    p.drawLine(QPointF(34, 88), QPointF(66, 88));
}

void card(QPainter &p, const QColor &ink, const QRectF &r, const QString &letters, const QBrush &paper = Qt::NoBrush)
{
    p.setPen(roundPen(ink, 6));
    p.setBrush(paper);
    p.drawRoundedRect(r, 9, 9);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // The letters follow the card's height: 56 gives 30 pixels and 50 gives 27, after cutting the
    // fraction.
    font.setPixelSize(static_cast<int>(r.height() * 0.55));
    p.setFont(font);
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, letters);
}

void cards(QPainter &p, const QColor &ink)
{
    card(p, ink, QRectF(14, 22, 72, 56), QStringLiteral("Ab"));
}

void cardStack(QPainter &p, const QColor &ink, const QColor &paper)
{
    p.setPen(roundPen(ink, 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(30, 10, 60, 46), 8, 8);
    // The front card hides the one behind it.
    card(p, ink, QRectF(10, 38, 60, 50), QStringLiteral("Yy"), paper);
}

void headphones(QPainter &p, const QColor &ink)
{
    p.setPen(roundPen(ink, 8));
    p.setBrush(Qt::NoBrush);
    // Starting at 0, the same half turn gives the upper half. It ends at y 48, where the ear cups
    // begin.
    p.drawArc(QRectF(16, 14, 68, 68), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(10, 48, 20, 36), 8, 8);
    p.drawRoundedRect(QRectF(70, 48, 20, 36), 8, 8);
}

void key(QPainter &p, const QColor &ink)
{
    p.setPen(roundPen(ink, 9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(30, 50), 16, 16);
    // The shaft starts at 46, the right edge of the ring: centre 30 plus radius 16.
    p.drawLine(QPointF(46, 50), QPointF(90, 50));
    p.drawLine(QPointF(78, 50), QPointF(78, 66));
    p.drawLine(QPointF(64, 50), QPointF(64, 62));
}

void pencil(QPainter &p, const QColor &ink)
{
    p.setPen(roundPen(ink, 5));
    p.setBrush(Qt::NoBrush);
    // The ground line is drawn in two pieces, leaving a gap from 36 to 64 around the pencil's tip.
    p.drawLine(QPointF(10, 88), QPointF(36, 88));
    p.drawLine(QPointF(64, 88), QPointF(90, 88));
    p.setPen(roundPen(ink, 4));
    p.setBrush(ink);
    QPainterPath body;
    body.moveTo(44, 78);
    body.lineTo(40, 62);
    body.lineTo(74, 14);
    body.lineTo(88, 24);
    body.lineTo(54, 72);
    body.closeSubpath();
    p.drawPath(body);
}

void bubbles(QPainter &p, const QColor &ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    QPainterPath first;
    first.addRoundedRect(QRectF(6, 12, 56, 38), 14, 14);
    first.moveTo(16, 46);
    first.lineTo(12, 62);
    first.lineTo(30, 48);
    p.drawPath(first.simplified());
    // The second bubble is an outline only, which tells it from the filled one although both use
    // the same ink.
    p.setPen(roundPen(ink, 6));
    p.setBrush(Qt::NoBrush);
    QPainterPath second;
    second.addRoundedRect(QRectF(40, 44, 54, 36), 14, 14);
    p.drawPath(second);
    p.drawLine(QPointF(80, 80), QPointF(86, 92));
}

void checklist(QPainter &p, const QColor &ink)
{
    p.setPen(roundPen(ink, 6));
    p.setBrush(Qt::NoBrush);
    // Each row's line runs at y + 10, the middle of its 20-unit box.
    for (qreal y : {14.0, 40.0, 66.0}) {
        p.drawRoundedRect(QRectF(10, y, 20, 20), 4, 4);
        p.drawLine(QPointF(42, y + 10), QPointF(88, y + 10));
    }
    p.setPen(roundPen(ink, 7));
    // The tick belongs to the middle box, which spans 40 to 60, and its long arm rises out of it
    // to 36.
    p.drawPolyline(QPolygonF({QPointF(13, 48), QPointF(19, 56), QPointF(32, 36)}));
}

void blocks(QPainter &p, const QColor &ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(6, 18, 26, 24), 6, 6);
    p.drawRoundedRect(QRectF(38, 18, 34, 24), 6, 6);
    p.drawRoundedRect(QRectF(24, 58, 30, 24), 6, 6);
    p.setPen(roundPen(ink, 5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(60, 58, 32, 24), 6, 6);
    p.drawLine(QPointF(80, 44), QPointF(80, 52));
}

void magnifier(QPainter &p, const QColor &ink)
{
    p.setPen(roundPen(ink, 9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(42, 42), 24, 24);
    p.setPen(roundPen(ink, 13));
    // The handle starts within the ring's stroke, which on the diagonal reaches to about 62, so no
    // gap opens between them.
    p.drawLine(QPointF(60, 60), QPointF(84, 84));
}

void eye(QPainter &p, const QColor &ink)
{
    p.setPen(roundPen(ink, 7));
    p.setBrush(Qt::NoBrush);
    QPainterPath lids;
    lids.moveTo(8, 50);
    // Control points at 18 pull the upper lid only up to y 26, and the lower one mirrors it at 74.
    // The pupil spans 36 to 64, so a clear ring remains after the lid's stroke.
    lids.cubicTo(30, 18, 70, 18, 92, 50);
    lids.cubicTo(70, 82, 30, 82, 8, 50);
    p.drawPath(lids);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(50, 50), 14, 14);
}

void tick(QPainter &p, const QColor &ink)
{
    p.setPen(roundPen(ink, 14));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(20, 52), QPointF(40, 72), QPointF(80, 28)}));
}

void cross(QPainter &p, const QColor &ink)
{
    // The heavy pen keeps the cross readable when small: in a button's 18-pixel box 14 units come
    // to about 2.5 pixels.
    p.setPen(roundPen(ink, 14));
    p.drawLine(QPointF(26, 26), QPointF(74, 74));
    p.drawLine(QPointF(74, 26), QPointF(26, 74));
}

void person(QPainter &p, const QColor &ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The head ends at y 48 and the shoulders begin at 52; that gap keeps the two filled shapes
    // apart.
    p.drawEllipse(QPointF(50, 30), 18, 18);
    QPainterPath body;
    body.moveTo(14, 92);
    body.cubicTo(14, 62, 30, 52, 50, 52);
    body.cubicTo(70, 52, 86, 62, 86, 92);
    body.closeSubpath();
    p.drawPath(body);
}

void door(QPainter &p, const QColor &ink)
{
    p.setPen(roundPen(ink, 7));
    p.setBrush(Qt::NoBrush);
    // The frame stays open on the right so that the arrow can pass through it.
    p.drawPolyline(QPolygonF({QPointF(44, 14), QPointF(14, 14), QPointF(14, 86), QPointF(44, 86)}));
    p.setPen(roundPen(ink, 9));
    p.drawLine(QPointF(36, 50), QPointF(84, 50));
    p.drawPolyline(QPolygonF({QPointF(66, 32), QPointF(86, 50), QPointF(66, 68)}));
}

void folder(QPainter &p, const QColor &ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    QPainterPath shape;
    shape.moveTo(8, 24);
    shape.lineTo(38, 24);
    shape.lineTo(46, 32);
    shape.lineTo(92, 32);
    shape.lineTo(92, 82);
    shape.lineTo(8, 82);
    shape.closeSubpath();
    p.drawPath(shape);
}

void play(QPainter &p, const QColor &ink)
{
    // The outline in the same ink rounds the triangle's corners and makes it 4 units larger all
    // round.
    p.setPen(roundPen(ink, 8));
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({QPointF(30, 18), QPointF(82, 50), QPointF(30, 82)}));
}

void stop(QPainter &p, const QColor &ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(22, 22, 56, 56), 9, 9);
}

void arrow(QPainter &p, const QColor &ink, bool right)
{
    if (!right) {
        // Together these two calls map x to 100 - x, so the tip at 82 lands at 18. In the opposite
        // order the arrow would fall outside the grid. The mirrored transform is undone by the
        // restore in draw().
        p.translate(100, 0);
        p.scale(-1, 1);
    }
    p.setPen(roundPen(ink, 13));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(16, 50), QPointF(78, 50));
    p.drawPolyline(QPolygonF({QPointF(54, 24), QPointF(82, 50), QPointF(54, 76)}));
}

void house(QPainter &p, const QColor &ink)
{
    p.setPen(roundPen(ink, 9));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(10, 50), QPointF(50, 14), QPointF(90, 50)}));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    QPainterPath walls;
    walls.addRoundedRect(QRectF(22, 46, 56, 44), 5, 5);
    QPainterPath door;
    door.addRoundedRect(QRectF(42, 62, 16, 28), 3, 3);
    // The doorway is cut out of the walls, so whatever lies behind the icon shows through and no
    // paper colour is needed.
    p.drawPath(walls.subtracted(door));
}

// A speech bubble with the Russian letter of the translation in it.
void translate(QPainter &p, const QColor &ink)
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(8, 12, 84, 60), 16, 16);
    QPainterPath tail;
    tail.moveTo(26, 68);
    tail.lineTo(20, 92);
    tail.lineTo(48, 70);
    tail.closeSubpath();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(46);
    QPainterPath letter;
    letter.addText(0, 0, font, QStringLiteral("Я"));
    // Text is placed by its baseline, so the letter is centred by its real outline instead. The
    // target 50,42 is the bubble's centre: an outline centred at 15,-17 is moved by 35,59.
    const QRectF bounds = letter.boundingRect();
    letter.translate(50 - bounds.center().x(), 42 - bounds.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The tail starts at y 68, inside the bubble, so the union has no seam. The letter is then cut
    // out as a hole that shows the background.
    p.drawPath(bubble.united(tail).subtracted(letter));
}

} // namespace

// Width and height are scaled separately, so a box that is not square stretches the icon.
void draw(QPainter &painter, Icon icon, const QRectF &box, const QColor &ink, const QColor &paper)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Moving comes before scaling; the other way round the box's own position would be scaled as
    // well. In a box 18 wide, grid x 50 lands 9 pixels from its left edge.
    painter.translate(box.topLeft());
    painter.scale(box.width() / 100.0, box.height() / 100.0);
    // A new icon needs its own case here; a value without one draws nothing.
    switch (icon) {
    case Icon::Info: info(painter, ink); break;
    case Icon::Book: book(painter, ink); break;
    case Icon::Microphone: microphone(painter, ink); break;
    case Icon::Cards: cards(painter, ink); break;
    case Icon::CardStack: cardStack(painter, ink, paper); break;
    case Icon::Headphones: headphones(painter, ink); break;
    case Icon::Key: key(painter, ink); break;
    case Icon::Pencil: pencil(painter, ink); break;
    case Icon::Bubbles: bubbles(painter, ink); break;
    case Icon::Checklist: checklist(painter, ink); break;
    case Icon::Blocks: blocks(painter, ink); break;
    case Icon::Magnifier: magnifier(painter, ink); break;
    case Icon::Eye: eye(painter, ink); break;
    case Icon::Tick: tick(painter, ink); break;
    case Icon::Cross: cross(painter, ink); break;
    case Icon::Person: person(painter, ink); break;
    case Icon::Door: door(painter, ink); break;
    case Icon::Folder: folder(painter, ink); break;
    case Icon::Play: play(painter, ink); break;
    case Icon::Stop: stop(painter, ink); break;
    case Icon::ArrowLeft: arrow(painter, ink, false); break;
    case Icon::ArrowRight: arrow(painter, ink, true); break;
    case Icon::House: house(painter, ink); break;
    case Icon::Translate: translate(painter, ink); break;
    }
    painter.restore();
}

} // namespace icons
