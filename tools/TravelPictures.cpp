/*
 * Paints flat vocabulary pictures with QPainter and pairs each finished image with its file name.
 * Every entry hands canvas a function that draws in the pixels of a 160 by 160 square, y growing
 * downwards. Shapes are layered from back to front, so swapping two drawing calls can hide one of
 * them. Pen and brush stay set until changed, also by helpers, so a step that needs others must
 * set them itself.
 */
#include "TravelPictures.h"

#include "ArtworkPalette.h"
#include "PictureCanvas.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace {

using pictureCanvas::canvas;
using pictureCanvas::ink;
using pictureCanvas::line;
using pictureCanvas::red;
constexpr int Side = pictureCanvas::PictureSide;

const QColor sand(0xF2, 0xD6, 0x8B);
const QColor cone(0xD9, 0x9A, 0x4E);
const QColor strawberry(0xF4, 0x8F, 0xB1);

void wheel(QPainter &p, QPointF centre, qreal radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(palette::grey);
    p.drawEllipse(centre, radius * 0.45, radius * 0.45);
}

// A filled body of water from a wavy surface down to the picture's bottom edge. The sine runs
// through three full periods across the width, about 53 pixels each, and swings by height to both
// sides of top: waves(78, 5) stays between 73 and 83.
QPainterPath waves(qreal top, qreal height)
{
    QPainterPath wave;
    wave.moveTo(0, Side);
    wave.lineTo(0, top);
    // The division must be in floating point: whole numbers would give 0 up to the last step and a
    // flat line. Steps of 4 end exactly on 160, where the sine is back at 0.
    for (int x = 0; x <= Side; x += 4)
        wave.lineTo(x, top + height * std::sin(x / double(Side) * 6 * std::numbers::pi));
    wave.lineTo(Side, Side);
    return wave;
}

} // namespace

std::vector<WordPicture> travelWordPictures()
{
    return {
        {"sea.bmp", canvas([](QPainter &p) {
             p.setPen(Qt::NoPen);
             p.setBrush(palette::sun);
             p.drawEllipse(QPointF(118, 42), 20, 20);
             p.setBrush(palette::blue);
             // Each of the three bodies reaches the bottom edge, so they go from the highest
             // surface to the lowest; in the reverse order the blue one would cover the others.
             p.drawPath(waves(78, 5));
             p.setBrush(palette::sky);
             p.drawPath(waves(104, 6));
             p.setBrush(sand);
             p.drawPath(waves(136, 3));
         })},
        {"train.bmp", canvas([](QPainter &p) {
             p.setPen(Qt::NoPen);
             p.setBrush(red);
             p.drawRoundedRect(QRectF(14, 58, 100, 58), 10, 10);
             p.drawRect(QRectF(96, 36, 42, 80));
             p.setBrush(palette::navy);
             p.drawRect(QRectF(40, 38, 16, 22));
             p.setBrush(palette::pale);
             for (qreal x : {24.0, 56.0})
                 p.drawRoundedRect(QRectF(x, 68, 24, 20), 4, 4);
             p.drawRoundedRect(QRectF(104, 46, 26, 24), 4, 4);
             p.setBrush(palette::grey);
             p.drawEllipse(QPointF(48, 26), 12, 9);
             p.drawEllipse(QPointF(30, 16), 9, 7);
             // Centre 122 plus radius 14 puts the wheels' lowest point at 136, the top of the
             // rail.
             for (qreal x : {36.0, 72.0, 116.0})
                 wheel(p, QPointF(x, 122), 14);
             p.fillRect(QRectF(4, 136, 152, 6), palette::darkGrey);
         })},
        {"plane.bmp", canvas([](QPainter &p) {
             p.setPen(Qt::NoPen);
             p.setBrush(palette::grey);
             // The wings mirror each other about y = 83, the middle of the fuselage, and are
             // painted first so that it covers their inner ends.
             p.drawPolygon(QPolygonF({QPointF(70, 78), QPointF(40, 30), QPointF(58, 30), QPointF(100, 78)}));
             p.drawPolygon(QPolygonF({QPointF(70, 88), QPointF(40, 136), QPointF(58, 136), QPointF(100, 88)}));
             p.setBrush(palette::pale);
             p.drawRoundedRect(QRectF(14, 70, 132, 26), 13, 13);
             p.setBrush(palette::blue);
             p.drawPolygon(QPolygonF({QPointF(20, 72), QPointF(10, 44), QPointF(26, 44), QPointF(42, 72)}));
             p.setBrush(palette::deepBlue);
             for (qreal x = 52; x < 126; x += 14)
                 p.drawEllipse(QPointF(x, 80), 4, 4);
         })},
        {"camera.bmp", canvas([](QPainter &p) {
             p.setPen(Qt::NoPen);
             p.setBrush(palette::navy);
             p.drawRoundedRect(QRectF(52, 36, 40, 20), 6, 6);
             p.drawRoundedRect(QRectF(20, 48, 120, 84), 14, 14);
             p.setBrush(palette::grey);
             p.drawEllipse(QPointF(80, 90), 32, 32);
             p.setBrush(palette::deepBlue);
             p.drawEllipse(QPointF(80, 90), 22, 22);
             p.setBrush(palette::sky);
             p.drawEllipse(QPointF(74, 84), 7, 7);
             p.setBrush(red);
             p.drawEllipse(QPointF(122, 62), 6, 6);
         })},
        {"ice-cream.bmp", canvas([](QPainter &p) {
             p.setPen(Qt::NoPen);
             p.setBrush(cone);
             p.drawPolygon(QPolygonF({QPointF(50, 80), QPointF(110, 80), QPointF(80, 152)}));
             p.setPen(line(QColor(0xB0, 0x74, 0x32), 2));
             p.drawLine(QPointF(60, 92), QPointF(92, 130));
             p.drawLine(QPointF(100, 92), QPointF(68, 130));
             // Without this the scoops would be outlined with the pen of the waffle lines.
             p.setPen(Qt::NoPen);
             p.setBrush(strawberry);
             p.drawEllipse(QPointF(80, 58), 30, 28);
             p.setBrush(QColor(0xFF, 0xF3, 0xD6));
             p.drawEllipse(QPointF(64, 78), 18, 12);
             p.drawEllipse(QPointF(96, 78), 18, 12);
             p.setBrush(red);
             p.drawEllipse(QPointF(80, 28), 7, 7);
         })},
        {"book.bmp", canvas([](QPainter &p) {
             // An open book: two pages on a cover, lines of text on each.
             p.setPen(Qt::NoPen);
             p.setBrush(palette::deepBlue);
             p.drawRoundedRect(QRectF(12, 40, 136, 92), 8, 8);
             p.setBrush(Qt::white);
             p.drawPolygon(QPolygonF({QPointF(20, 44), QPointF(78, 52), QPointF(78, 124), QPointF(20, 116)}));
             p.drawPolygon(QPolygonF({QPointF(140, 44), QPointF(82, 52), QPointF(82, 124), QPointF(140, 116)}));
             p.setPen(line(palette::grey, 3));
             // Four lines a page, at 64 to 100. They fall 5 pixels over 38, close to the page's
             // own 8 over 58, so the text follows the slant of the paper.
             for (qreal y = 64; y < 112; y += 12) {
                 p.drawLine(QPointF(30, y - 4), QPointF(68, y + 1));
                 p.drawLine(QPointF(130, y - 4), QPointF(92, y + 1));
             }
             p.setPen(line(red, 3));
             p.drawLine(QPointF(110, 48), QPointF(110, 28));
         })},
        {"ball.bmp", canvas([](QPainter &p) {
             // A beach ball: bands of colour from pole to pole, tilted, with a shine.
             const qreal radius = 56;
             // Move first, then turn: the ball is drawn about the origin, so this order tilts it
             // around its own centre.
             p.translate(80, 84);
             p.rotate(-25);
             p.setPen(Qt::NoPen);
             const std::pair<qreal, QColor> bands[] = {
                 {1.0, red}, {0.74, Qt::white}, {0.48, palette::blue}, {0.2, palette::sun}};
             // Each ellipse has the full height but a smaller width, about 56, 41, 27 and 11
             // pixels to each side, so a crescent of the one before stays visible at both edges.
             // The widest must come first.
             for (const auto &[width, colour] : bands) {
                 p.setBrush(colour);
                 p.drawEllipse(QPointF(0, 0), radius * width, radius);
             }
             p.setBrush(QColor(255, 255, 255, 140));
             p.drawEllipse(QPointF(-24, -26), 9, 14);
             p.setPen(line(ink, 2));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(0, 0), radius, radius);
         })},
        {"bus.bmp", canvas([](QPainter &p) {
             p.setPen(Qt::NoPen);
             p.setBrush(palette::sun);
             p.drawRoundedRect(QRectF(12, 40, 136, 82), 14, 14);
             p.setBrush(palette::pale);
             for (qreal x = 22; x < 130; x += 30)
                 p.drawRoundedRect(QRectF(x, 52, 22, 26), 4, 4);
             p.setBrush(palette::deepBlue);
             p.drawRect(QRectF(12, 90, 136, 8));
             for (qreal x : {44.0, 116.0})
                 wheel(p, QPointF(x, 124), 14);
         })},
    };
}
