/*
 * Draws people, houses and other simple motifs with QPainter and returns them as named images. The
 * people are built in layers from shared parts: what lies behind the head first, then the face
 * with its shoulders, then hair, glasses or moustache on top. These parts take the same Face and
 * measure in fractions of its radius, so one person can be drawn at several sizes and the parts
 * still meet. The painter's pen and brush carry over from one part to the next, and some steps
 * rely on what the part before them left set.
 */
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
using pictureCanvas::ink;
using pictureCanvas::line;
using pictureCanvas::red;

const QColor skin(0xF6, 0xC9, 0xA4);
const QColor cheek(0xF4, 0x9A, 0x9A);
const QColor brown(0x8B, 0x5A, 0x2B);
const QColor darkHair(0x4A, 0x33, 0x22);
const QColor blond(0xE8, 0xB8, 0x4A);
const QColor silver(0xC9, 0xCE, 0xD6);
const QColor green(0x4C, 0xAF, 0x50);

// Where a head is and how large; the parts of one person must get the same Face to line up. It is
// filled by position, so the order of the fields matters.
struct Face {
    QPointF centre;
    qreal radius = 34;
    QColor shirt = palette::blue;
};

// A round, smiling face on a pair of shoulders.
void face(QPainter &p, const Face &f)
{
    // The shoulders start 0.8 of a radius below the centre and the head is painted over their
    // upper edge, so no neck is needed. At radius 40 and centre y 66 they reach 162 and are cut
    // off by the picture's edge.
    const qreal r = f.radius;
    p.setPen(Qt::NoPen);
    p.setBrush(f.shirt);
    p.drawRoundedRect(QRectF(f.centre.x() - r * 1.25, f.centre.y() + r * 0.8, r * 2.5, r * 1.6), r * 0.7, r * 0.7);
    p.setBrush(skin);
    p.drawEllipse(f.centre, r, r);
    p.setBrush(ink);
    p.drawEllipse(f.centre + QPointF(-r * 0.36, -r * 0.08), r * 0.09, r * 0.11);
    p.drawEllipse(f.centre + QPointF(r * 0.36, -r * 0.08), r * 0.09, r * 0.11);
    // Partly transparent, so that the skin tints the cheeks.
    p.setBrush(QColor(cheek.red(), cheek.green(), cheek.blue(), 150));
    p.drawEllipse(f.centre + QPointF(-r * 0.55, r * 0.22), r * 0.14, r * 0.1);
    p.drawEllipse(f.centre + QPointF(r * 0.55, r * 0.22), r * 0.14, r * 0.1);
    p.setPen(line(ink, r * 0.08));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock: 200 to
    // 340 degrees is the lower part of the ellipse, a smile.
    p.drawArc(QRectF(f.centre.x() - r * 0.35, f.centre.y() + r * 0.02, r * 0.7, r * 0.5), 200 * 16, 140 * 16);
}

// Goes over a face already drawn, with the lenses centred on its eyes. Their inner edges lie at
// 0.36 - 0.24 = 0.12 of a radius from the middle, just where the bridge begins and ends.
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
    // Slightly larger than the head, so that no rim of skin shows around the hair. The depth
    // counts from the top in these enlarged radii: for a head of 40, 0.62 takes 26 of 42.4 pixels
    // and leaves the hairline 16 above the centre. From about 0.82 on it would touch the eyes.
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
    // The bunches and their red ties are painted before the face, so that the head hides their
    // inner parts and they seem to grow from behind it.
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
    // The upper half of an ellipse, closed by a straight edge 0.43 of a radius above the centre.
    // No outline appears because hairCap() has left the pen off.
    p.drawChord(QRectF(at.x() - r * 1.02, at.y() - r * 1.08, r * 2.04, r * 1.3), 0, 180 * 16);
    p.drawRoundedRect(QRectF(at.x(), at.y() - r * 0.5, r * 1.15, r * 0.18), r * 0.08, r * 0.08);
}

void grandmother(QPainter &p, QPointF at, qreal r)
{
    const Face f{at, r, QColor(0x9C, 0x6A, 0xC9)};
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    // The bun sits behind the head: the face, painted next, covers its lower part.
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
    // Unlike the sister's bunches, these tufts go over the finished face. There is no hairCap()
    // here, which leaves the crown bald.
    p.drawEllipse(at + QPointF(-r * 0.95, -r * 0.25), r * 0.25, r * 0.35);
    p.drawEllipse(at + QPointF(r * 0.95, -r * 0.25), r * 0.25, r * 0.35);
    glasses(p, f);
    moustache(p, f, silver);
}

// Two mirrored curves, from the notch down the left side to the tip and back up the right. The
// control points lie partly outside the box, but the heart stays within it and fills only about
// 0.8 of its width: a box of 108 gives a heart some 86 wide.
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

// The box holds the walls alone. The roof rises above it by 0.7 of the wall height and juts out 8
// pixels at each side whatever the size, so a caller must leave room for both.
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
    // The width is used for both sides to keep the window square. It ends at 0.3 of the wall's
    // width, clear of the door, which begins at 0.36.
    p.drawRect(QRectF(walls.left() + walls.width() * 0.1, walls.top() + walls.height() * 0.2, walls.width() * 0.2,
                      walls.width() * 0.2));
}

void sun(QPainter &p, QPointF centre, qreal radius)
{
    p.setPen(line(palette::sun, radius * 0.18));
    // Twelve rays, 30 degrees apart, from 1.3 to 1.7 radii: for a radius of 20 they run from 26 to
    // 34 pixels from the centre.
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
             // The child comes last, in front of the parents, whose shoulders she partly covers.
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
             // A white shirt would vanish against the white ground, so a coat with a blue outline
             // is laid over it. It starts at 106, exactly at the chin (66 + 40).
             p.setPen(line(palette::sky, 3));
             p.setBrush(Qt::white);
             p.drawRoundedRect(QRectF(30, 106, 100, 60), 26, 26);
             p.setPen(Qt::NoPen);
             p.setBrush(red);
             p.drawRect(QRectF(72, 118, 16, 40));
             p.drawRect(QRectF(60, 130, 40, 16));
         })},
        {"teacher.bmp", canvas([](QPainter &p) {
             // A woman at the board, pointing at its letters.
             p.setPen(line(brown, 4));
             p.setBrush(QColor(0x2E, 0x6B, 0x4A));
             p.drawRoundedRect(QRectF(82, 18, 70, 56), 4, 4);
             // Text needs a QGuiApplication to exist before this runs. The size is set in pixels,
             // so it does not depend on the image's resolution.
             QFont font(QStringLiteral("DejaVu Sans"));
             font.setBold(true);
             font.setPixelSize(22);
             p.setFont(font);
             p.setPen(Qt::white);
             p.drawText(QRectF(82, 18, 70, 56), Qt::AlignCenter, QStringLiteral("ABC"));
             const Face f{{46, 70}, 30, palette::indigo};
             longHairBehind(p, f, brown);
             face(p, f);
             hairCap(p, f, brown, 0.45);
             glasses(p, f);
             p.setPen(line(palette::indigo, 9));
             // The arm's end at (94, 92) is also the start of the pointer, whose tip lies on the
             // board.
             p.drawLine(QPointF(76, 112), QPointF(94, 92));
             p.setPen(line(brown, 3));
             p.drawLine(QPointF(94, 92), QPointF(112, 60));
         })},
        {"town.bmp", canvas([](QPainter &p) {
             // A small town: a street of houses close together and a clock tower.
             p.fillRect(QRectF(0, 138, 160, 22), palette::grey);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0xB0, 0x6A, 0x4A));
             // The tower goes first, so that the small house drawn last can stand in front of it.
             // All three houses end at 138, where the street begins.
             p.drawRect(QRectF(70, 36, 22, 104));
             p.drawPolygon(QPolygonF({QPointF(66, 36), QPointF(81, 12), QPointF(96, 36)}));
             p.setBrush(Qt::white);
             p.drawEllipse(QPointF(81, 52), 8, 8);
             p.setPen(line(ink, 2));
             p.drawLine(QPointF(81, 52), QPointF(81, 47));
             p.drawLine(QPointF(81, 52), QPointF(85, 52));
             house(p, QRectF(10, 96, 50, 42), QColor(0xF2, 0xD0, 0x8B), red);
             house(p, QRectF(100, 92, 50, 46), QColor(0xCF, 0xE3, 0xF2), palette::blue);
             house(p, QRectF(38, 112, 36, 26), QColor(0xF4, 0xC2, 0xC2), brown);
         })},
        {"village.bmp", canvas([](QPainter &p) {
             // A village: small houses far apart among fields and trees.
             p.fillRect(QRectF(0, 110, 160, 50), QColor(0x8B, 0xC3, 0x4A));
             p.fillRect(QRectF(0, 140, 160, 20), QColor(0xD8, 0xC0, 0x6A));
             house(p, QRectF(14, 84, 42, 32), QColor(0xF2, 0xD0, 0x8B), red);
             house(p, QRectF(100, 92, 34, 26), QColor(0xE8, 0xE0, 0xC8), brown);
             p.setPen(Qt::NoPen);
             // The crown is centred on the top of the trunk and hides its upper 14 pixels, leaving
             // 8 to be seen.
             for (const QPointF at : {QPointF(74, 96), QPointF(148, 92)}) {
                 p.setBrush(brown);
                 p.drawRect(QRectF(at.x() - 3, at.y(), 6, 22));
                 p.setBrush(green);
                 p.drawEllipse(at, 12, 14);
             }
             p.setPen(line(brown, 2));
             for (qreal x = 8; x < 152; x += 12)
                 p.drawLine(QPointF(x, 128), QPointF(x, 140));
             p.drawLine(QPointF(4, 132), QPointF(156, 132));
         })},
        {"summer.bmp", canvas([](QPainter &p) {
             // Summer: a hot sun over green grass, a tree in leaf and flowers.
             sun(p, {48, 44}, 20);
             p.fillRect(QRectF(0, 118, 160, 42), QColor(0x7C, 0xB3, 0x42));
             p.setPen(Qt::NoPen);
             p.setBrush(brown);
             p.drawRect(QRectF(116, 70, 10, 50));
             p.setBrush(green);
             p.drawEllipse(QPointF(121, 62), 28, 26);
             p.setBrush(red);
             for (const QPointF at : {QPointF(118, 56), QPointF(132, 68), QPointF(108, 70)})
                 p.drawEllipse(at, 4, 4);
             for (const QPointF at : {QPointF(20, 136), QPointF(44, 144), QPointF(70, 134), QPointF(92, 146)}) {
                 // The pen is needed for the stalk and must be off again for the blossom, which
                 // covers the stalk's upper end.
                 p.setPen(line(green, 2));
                 p.drawLine(at, at + QPointF(0, 12));
                 p.setPen(Qt::NoPen);
                 p.setBrush(palette::sun);
                 p.drawEllipse(at, 5, 5);
             }
         })},
        {"visit.bmp", canvas([](QPainter &p) {
             house(p, QRectF(80, 70, 66, 60), QColor(0xF2, 0xD0, 0x8B), red);
             brother(p, {38, 78}, 22);
             p.setPen(line(palette::deepBlue, 5));
             p.drawLine(QPointF(22, 146), QPointF(66, 146));
             p.drawPolyline(QPolygonF({QPointF(56, 138), QPointF(68, 146), QPointF(56, 154)}));
         })},
        {"love.bmp", canvas([](QPainter &p) { heart(p, QRectF(26, 34, 108, 100), red); })},
        {"like.bmp", canvas([](QPainter &p) {
             // A girl smiling at the small heart of something she likes.
             const Face f{{62, 70}, 34, palette::teal};
             longHairBehind(p, f, blond);
             face(p, f);
             hairCap(p, f, blond, 0.45);
             heart(p, QRectF(112, 22, 38, 36), red);
         })},
        {"dog.bmp", canvas([](QPainter &p) {
             const QPointF c(80, 80);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0x6D, 0x42, 0x1E));
             // The ears lie behind the head, which hides their inner edges.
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
             // Reaches 4 pixels below the muzzle, so the tongue hangs out.
             p.drawEllipse(c + QPointF(0, 32), 7, 8);
         })},
    };
    return pictures;
}
