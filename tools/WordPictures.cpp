#include "WordPictures.h"

#include "ArtworkPalette.h"
#include "PictureCanvas.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using pictureCanvas::canvas;
using pictureCanvas::line;

const QColor skin(0xF6, 0xC9, 0xA4);
const QColor cheek(0xF4, 0x9A, 0x9A);
const QColor ink(0x3A, 0x2E, 0x2A);
const QColor brown(0x8B, 0x5A, 0x2B);
const QColor darkHair(0x4A, 0x33, 0x22);
const QColor blond(0xE8, 0xB8, 0x4A);
const QColor silver(0xC9, 0xCE, 0xD6);
const QColor red(0xE0, 0x4B, 0x4B);
const QColor green(0x4C, 0xAF, 0x50);

struct Face {
    QPointF centre;
    qreal radius = 34;
    QColor shirt = palette::blue;
};

// A round, smiling face on a pair of shoulders.
void face(QPainter &p, const Face &f)
{
    const qreal r = f.radius;
    p.setPen(Qt::NoPen);
    p.setBrush(f.shirt);
    p.drawRoundedRect(QRectF(f.centre.x() - r * 1.25, f.centre.y() + r * 0.8, r * 2.5, r * 1.6), r * 0.7, r * 0.7);
    p.setBrush(skin);
    p.drawEllipse(f.centre, r, r);
    p.setBrush(ink);
    p.drawEllipse(f.centre + QPointF(-r * 0.36, -r * 0.08), r * 0.09, r * 0.11);
    p.drawEllipse(f.centre + QPointF(r * 0.36, -r * 0.08), r * 0.09, r * 0.11);
    p.setBrush(QColor(cheek.red(), cheek.green(), cheek.blue(), 150));
    p.drawEllipse(f.centre + QPointF(-r * 0.55, r * 0.22), r * 0.14, r * 0.1);
    p.drawEllipse(f.centre + QPointF(r * 0.55, r * 0.22), r * 0.14, r * 0.1);
    p.setPen(line(ink, r * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(f.centre.x() - r * 0.35, f.centre.y() + r * 0.02, r * 0.7, r * 0.5), 200 * 16, 140 * 16);
}

void glasses(QPainter &p, const Face &f)
{
    const qreal r = f.radius;
    p.setPen(line(ink, r * 0.06));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(f.centre + QPointF(-r * 0.36, -r * 0.08), r * 0.24, r * 0.22);
    p.drawEllipse(f.centre + QPointF(r * 0.36, -r * 0.08), r * 0.24, r * 0.22);
    p.drawLine(f.centre + QPointF(-r * 0.12, -r * 0.1), f.centre + QPointF(r * 0.12, -r * 0.1));
}

void moustache(QPainter &p, const Face &f, const QColor &colour)
{
    const qreal r = f.radius;
    p.setPen(line(colour, r * 0.14));
    p.drawLine(f.centre + QPointF(-r * 0.3, r * 0.18), f.centre + QPointF(-r * 0.05, r * 0.12));
    p.drawLine(f.centre + QPointF(r * 0.3, r * 0.18), f.centre + QPointF(r * 0.05, r * 0.12));
}

// Hair over the top of the head: a cap of the head's circle, deeper for longer hair.
void hairCap(QPainter &p, const Face &f, const QColor &colour, qreal depth)
{
    const qreal r = f.radius * 1.06;
    QPainterPath head;
    head.addEllipse(f.centre, r, r);
    QPainterPath top;
    top.addRect(QRectF(f.centre.x() - r, f.centre.y() - r, 2 * r, r * depth));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(head.intersected(top));
}

void longHairBehind(QPainter &p, const Face &f, const QColor &colour)
{
    const qreal r = f.radius;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(f.centre.x() - r * 1.15, f.centre.y() - r * 1.1, r * 2.3, r * 2.2), r * 0.9, r * 0.9);
}

void mother(QPainter &p, QPointF at, qreal r)
{
    const Face f{at, r, QColor(0xE5, 0x6B, 0x9B)};
    longHairBehind(p, f, brown);
    face(p, f);
    hairCap(p, f, brown, 0.62);
}

void father(QPainter &p, QPointF at, qreal r)
{
    const Face f{at, r, palette::blue};
    face(p, f);
    hairCap(p, f, darkHair, 0.45);
    moustache(p, f, darkHair);
}

void sister(QPainter &p, QPointF at, qreal r)
{
    const Face f{at, r, palette::sun};
    p.setPen(Qt::NoPen);
    p.setBrush(blond);
    p.drawEllipse(at + QPointF(-r * 1.1, r * 0.1), r * 0.38, r * 0.5);
    p.drawEllipse(at + QPointF(r * 1.1, r * 0.1), r * 0.38, r * 0.5);
    p.setBrush(red);
    p.drawEllipse(at + QPointF(-r * 0.95, -r * 0.35), r * 0.16, r * 0.16);
    p.drawEllipse(at + QPointF(r * 0.95, -r * 0.35), r * 0.16, r * 0.16);
    face(p, f);
    hairCap(p, f, blond, 0.5);
}

void brother(QPainter &p, QPointF at, qreal r)
{
    const Face f{at, r, green};
    face(p, f);
    hairCap(p, f, brown, 0.4);
    // A cap with its peak.
    p.setBrush(palette::teal);
    p.drawChord(QRectF(at.x() - r * 1.02, at.y() - r * 1.08, r * 2.04, r * 1.3), 0, 180 * 16);
    p.drawRoundedRect(QRectF(at.x(), at.y() - r * 0.5, r * 1.15, r * 0.18), r * 0.08, r * 0.08);
}

void grandmother(QPainter &p, QPointF at, qreal r)
{
    const Face f{at, r, QColor(0x9C, 0x6A, 0xC9)};
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    p.drawEllipse(at + QPointF(0, -r * 1.05), r * 0.42, r * 0.34);
    face(p, f);
    hairCap(p, f, silver, 0.55);
    glasses(p, f);
}

void grandfather(QPainter &p, QPointF at, qreal r)
{
    const Face f{at, r, brown};
    face(p, f);
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    p.drawEllipse(at + QPointF(-r * 0.95, -r * 0.25), r * 0.25, r * 0.35);
    p.drawEllipse(at + QPointF(r * 0.95, -r * 0.25), r * 0.25, r * 0.35);
    glasses(p, f);
    moustache(p, f, silver);
}

void heart(QPainter &p, const QRectF &box, const QColor &colour)
{
    QPainterPath shape;
    const qreal w = box.width(), h = box.height();
    shape.moveTo(box.left() + w / 2, box.top() + h * 0.3);
    shape.cubicTo(box.left() + w * 0.1, box.top() - h * 0.1, box.left() - w * 0.15, box.top() + h * 0.55,
                  box.left() + w / 2, box.bottom());
    shape.cubicTo(box.right() + w * 0.15, box.top() + h * 0.55, box.right() - w * 0.1, box.top() - h * 0.1,
                  box.left() + w / 2, box.top() + h * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(shape);
}

void house(QPainter &p, const QRectF &walls, const QColor &wall, const QColor &roof)
{
    p.setPen(Qt::NoPen);
    p.setBrush(wall);
    p.drawRect(walls);
    p.setBrush(roof);
    p.drawPolygon(QPolygonF({QPointF(walls.left() - 8, walls.top()), QPointF(walls.center().x(), walls.top() - walls.height() * 0.7),
                             QPointF(walls.right() + 8, walls.top())}));
    p.setBrush(brown);
    p.drawRoundedRect(QRectF(walls.center().x() - walls.width() * 0.14, walls.bottom() - walls.height() * 0.5,
                             walls.width() * 0.28, walls.height() * 0.5),
                      3, 3);
    p.setBrush(palette::sky);
    p.drawRect(QRectF(walls.left() + walls.width() * 0.1, walls.top() + walls.height() * 0.2, walls.width() * 0.2,
                      walls.width() * 0.2));
}

void sun(QPainter &p, QPointF centre, qreal radius)
{
    p.setPen(line(palette::sun, radius * 0.18));
    for (int ray = 0; ray < 12; ++ray) {
        const double a = ray * std::numbers::pi / 6;
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * radius * 1.3,
                   centre + QPointF(std::cos(a), std::sin(a)) * radius * 1.7);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(palette::sun);
    p.drawEllipse(centre, radius, radius);
}

} // namespace

std::vector<WordPicture> familyWordPictures()
{
    const QPointF middle(80, 66);
    std::vector<WordPicture> pictures{
        {"family.bmp", canvas([](QPainter &p) {
             father(p, {44, 60}, 24);
             mother(p, {116, 60}, 24);
             sister(p, {80, 100}, 18);
         })},
        {"mother.bmp", canvas([&](QPainter &p) { mother(p, middle, 40); })},
        {"father.bmp", canvas([&](QPainter &p) { father(p, middle, 40); })},
        {"sister.bmp", canvas([&](QPainter &p) { sister(p, middle, 36); })},
        {"brother.bmp", canvas([&](QPainter &p) { brother(p, middle, 36); })},
        {"grandmother.bmp", canvas([&](QPainter &p) { grandmother(p, middle, 40); })},
        {"grandfather.bmp", canvas([&](QPainter &p) { grandfather(p, middle, 40); })},
        {"doctor.bmp", canvas([&](QPainter &p) {
             const Face f{middle, 40, Qt::white};
             face(p, f);
             hairCap(p, f, darkHair, 0.4);
             p.setPen(line(palette::sky, 3));
             p.setBrush(Qt::white);
             p.drawRoundedRect(QRectF(30, 106, 100, 60), 26, 26);
             p.setPen(Qt::NoPen);
             p.setBrush(red);
             p.drawRect(QRectF(72, 118, 16, 40));
             p.drawRect(QRectF(60, 130, 40, 16));
         })},
        {"teacher.bmp", canvas([](QPainter &p) {
             p.setPen(line(brown, 6));
             p.setBrush(QColor(0x2E, 0x6B, 0x4A));
             p.drawRoundedRect(QRectF(14, 22, 132, 92), 6, 6);
             QFont font(QStringLiteral("DejaVu Sans"));
             font.setBold(true);
             font.setPixelSize(34);
             p.setFont(font);
             p.setPen(Qt::white);
             p.drawText(QRectF(14, 22, 132, 92), Qt::AlignCenter, QStringLiteral("ABC"));
             p.setPen(line(palette::sun, 5));
             p.drawLine(QPointF(110, 150), QPointF(140, 100));
             p.setPen(line(brown, 6));
             p.drawLine(QPointF(40, 114), QPointF(30, 150));
             p.drawLine(QPointF(120, 114), QPointF(130, 150));
         })},
        {"town.bmp", canvas([](QPainter &p) {
             const std::pair<QRectF, QColor> blocks[] = {{{12, 60, 40, 90}, palette::blue},
                                                          {{56, 30, 46, 120}, palette::teal},
                                                          {{106, 74, 42, 76}, palette::indigo}};
             for (const auto &[block, colour] : blocks) {
                 p.setPen(Qt::NoPen);
                 p.setBrush(colour);
                 p.drawRect(block);
                 p.setBrush(palette::sun);
                 for (qreal y = block.top() + 10; y < block.bottom() - 14; y += 18)
                     for (qreal x = block.left() + 8; x < block.right() - 10; x += 14)
                         p.drawRect(QRectF(x, y, 7, 9));
             }
             p.fillRect(QRectF(0, 150, 160, 10), palette::grey);
         })},
        {"village.bmp", canvas([](QPainter &p) {
             p.fillRect(QRectF(0, 130, 160, 30), QColor(0x8B, 0xC3, 0x4A));
             house(p, QRectF(22, 78, 70, 54), QColor(0xF2, 0xD0, 0x8B), red);
             p.setPen(Qt::NoPen);
             p.setBrush(brown);
             p.drawRect(QRectF(121, 90, 10, 42));
             p.setBrush(green);
             p.drawEllipse(QPointF(126, 76), 24, 26);
         })},
        {"summer.bmp", canvas([](QPainter &p) {
             sun(p, {80, 62}, 26);
             p.setPen(Qt::NoPen);
             p.setBrush(palette::sky);
             QPainterPath wave;
             wave.moveTo(0, 160);
             wave.lineTo(0, 124);
             for (int x = 0; x <= 160; x += 4)
                 wave.lineTo(x, 124 + 6 * std::sin(x / 160.0 * 4 * std::numbers::pi));
             wave.lineTo(160, 160);
             p.drawPath(wave);
         })},
        {"visit.bmp", canvas([](QPainter &p) {
             house(p, QRectF(80, 70, 66, 60), QColor(0xF2, 0xD0, 0x8B), red);
             brother(p, {38, 78}, 22);
             p.setPen(line(palette::deepBlue, 5));
             p.drawLine(QPointF(22, 146), QPointF(66, 146));
             p.drawPolyline(QPolygonF({QPointF(56, 138), QPointF(68, 146), QPointF(56, 154)}));
         })},
        {"love.bmp", canvas([](QPainter &p) { heart(p, QRectF(26, 34, 108, 100), red); })},
        {"dog.bmp", canvas([](QPainter &p) {
             const QPointF c(80, 80);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0x6D, 0x42, 0x1E));
             p.drawEllipse(c + QPointF(-42, -6), 16, 34);
             p.drawEllipse(c + QPointF(42, -6), 16, 34);
             p.setBrush(QColor(0xC6, 0x8B, 0x4E));
             p.drawEllipse(c, 44, 42);
             p.setBrush(QColor(0xF1, 0xD9, 0xB5));
             p.drawEllipse(c + QPointF(0, 18), 24, 18);
             p.setBrush(ink);
             p.drawEllipse(c + QPointF(-16, -10), 5, 6);
             p.drawEllipse(c + QPointF(16, -10), 5, 6);
             p.drawEllipse(c + QPointF(0, 10), 9, 6);
             p.setBrush(red);
             p.drawEllipse(c + QPointF(0, 32), 7, 8);
         })},
    };
    return pictures;
}
