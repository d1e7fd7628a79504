/*
 * Paints the window backgrounds, each from a blank canvas up. Later steps cover earlier ones, so
 * the order is gradient, then bars and panels, then dots and lettering, with small differences
 * from window to window. The bands that carry picture buttons are filled with a single palette
 * colour, the same one the button pictures are painted over, so the two must change together.
 * Coordinates are window pixels, and the exercise window takes its main areas from the
 * exerciseFrame layout.
 */
#include "Backgrounds.h"

#include "ArtworkPalette.h"
#include "ExerciseFrameLayout.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

// A new QImage has undefined pixels, so the fill makes sure that a spot no later step covers still
// has a colour.
QImage canvas(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(palette::blue);
    return picture;
}

void frameGradient(QPainter &painter, const QRect &area)
{
    // QRect's bottom is its last row, so for a 600-pixel area the gradient runs from 0 to 599 and
    // reaches its end colour on the last row.
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, palette::blue);
    shade.setColorAt(1, palette::deepBlue);
    painter.fillRect(area, shade);
}

// A white panel with a soft shadow and a thin sky-blue rim.
void panel(QPainter &painter, const QRectF &area, qreal radius)
{
    painter.setPen(Qt::NoPen);
    // Four faint layers add up to the shadow. Layer 4 lies 4 pixels lower and 2 wider on each
    // side, and the smaller ones follow on top. Where all four overlap, about 20 percent black
    // builds up; the outer edge has a single layer of about 5 percent.
    for (int i = 4; i >= 1; --i) {
        QColor shadow(0, 0, 0, 14);
        painter.setBrush(shadow);
        painter.drawRoundedRect(area.translated(0, i).adjusted(-i / 2.0, 0, i / 2.0, 0), radius + i, radius + i);
    }
    painter.setBrush(palette::white);
    painter.setPen(QPen(palette::sky, 2));
    painter.drawRoundedRect(area, radius, radius);
}

// Scattered light dots and small stars in the frame: a friendly touch that stays out of
// the way of anything the window puts on top.
void sparkles(QPainter &painter, const QList<QPointF> &points, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    int n = 0;
    for (const QPointF &p : points) {
        painter.setBrush(colour);
        // The position in the list decides the shape: points 0, 3, 6 and so on become stars, the
        // rest dots. Inserting a point therefore changes the shapes of those after it.
        if (n++ % 3 == 0) {
            QPainterPath star;
            for (int k = 0; k < 10; ++k) {
                // Ten corners 36 degrees apart, alternating between the outer and inner radius,
                // make five points. The first points straight up, which is why the sine is
                // subtracted below: y grows downwards.
                const double angle = std::numbers::pi / 2 + k * std::numbers::pi / 5;
                const double r = (k % 2 == 0) ? 5.5 : 2.3;
                const QPointF q(p.x() + r * std::cos(angle), p.y() - r * std::sin(angle));
                if (k == 0)
                    star.moveTo(q);
                else
                    star.lineTo(q);
            }
            star.closeSubpath();
            painter.drawPath(star);
        } else {
            painter.drawEllipse(p, 2.2, 2.2);
        }
    }
}

void lettering(QPainter &painter, const QRectF &area, int pixelSize, Qt::Alignment align)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QString first = QStringLiteral("MIRVELL ");
    const QString second = QStringLiteral("English");
    // Both words are measured together because the alignment applies to the whole name, though it
    // is drawn in two colours and so in two calls.
    const qreal width = metrics.horizontalAdvance(first + second);
    qreal x = area.left();
    if (align & Qt::AlignHCenter)
        x = area.center().x() - width / 2;
    else if (align & Qt::AlignRight)
        x = area.right() - width;
    // Centres the font's full height on the area: with ascent 14, descent 4 and a centre at 20 the
    // baseline is 25, and the text spans 11 to 29.
    const qreal baseline = area.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    painter.setPen(palette::sun);
    painter.drawText(QPointF(x, baseline), first);
    painter.setPen(palette::white);
    painter.drawText(QPointF(x + metrics.horizontalAdvance(first), baseline), second);
}

} // namespace

QImage mainWindowBackground()
{
    QImage picture = canvas(800, 600);
    QPainter painter(&picture);
    frameGradient(painter, QRect(0, 0, 800, 600));
    painter.setRenderHint(QPainter::Antialiasing);

    // The bars are flat: the labels' aqua text and the buttons sit on them.
    painter.fillRect(QRect(0, 0, 800, 42), palette::navy);
    painter.fillRect(QRect(0, 42, 800, 2), palette::sky);
    painter.fillRect(QRect(0, 530, 800, 70), palette::mainBar);
    painter.fillRect(QRect(0, 528, 800, 2), palette::sky);

    // Each panel leaves a margin around its list of 6 pixels at the sides and 5 above and below:
    // 19 to 392 encloses a list from 25 to 386.
    panel(painter, QRectF(19, 50, 373, 471), 12);
    panel(painter, QRectF(409, 50, 373, 471), 12);
    // The column at 400.5 is the middle of the gap between the panels, which end at 392 and start
    // at 409. The other points lie in the outer margins.
    sparkles(painter, {{400.5, 80}, {400.5, 160}, {400.5, 250}, {400.5, 340}, {400.5, 430}, {400.5, 505},
                       {9, 120}, {9, 300}, {9, 470}, {791, 200}, {791, 380}},
             palette::sky.lighter(120));

    // The course's name, between the info line and the buttons.
    lettering(painter, QRectF(572, 545, 140, 40), 15, Qt::AlignLeft);
    return picture;
}

QImage teacherBackground()
{
    QImage picture = canvas(800, 600);
    QPainter painter(&picture);
    frameGradient(painter, QRect(0, 0, 800, 600));
    painter.setRenderHint(QPainter::Antialiasing);

    painter.fillRect(QRect(0, 0, 800, 38), palette::navy);
    painter.fillRect(QRect(0, 38, 800, 2), palette::sky);
    lettering(painter, QRectF(0, 0, 800, 38), 22, Qt::AlignHCenter);

    panel(painter, QRectF(14, 44, 772, 468), 14);

    // Two waves across the bottom; below the front wave the band is flat for the button.
    const auto wave = [](qreal top, qreal amplitude, qreal phase) {
        QPainterPath path;
        path.moveTo(0, 600);
        // One and a half sine periods across the width. Steps of 4 end exactly at 800, so the
        // curve meets the right edge before the path closes along the bottom.
        for (int x = 0; x <= 800; x += 4)
            path.lineTo(x, top + amplitude * std::sin(x / 800.0 * 3 * std::numbers::pi + phase));
        path.lineTo(800, 600);
        path.closeSubpath();
        return path;
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::sky);
    // The back wave's edge stays between 518 and 530, clear of the panel's shadow, which ends at
    // 516.
    painter.drawPath(wave(524, 6, 0.8));
    painter.setBrush(palette::teacherWave);
    painter.drawPath(wave(536, 6, 0));
    // The front wave's edge stays between 530 and 542, so from 544 down this fill lies wholly
    // inside it.
    painter.fillRect(QRect(0, 544, 800, 56), palette::teacherWave);
    sparkles(painter, {{40, 575}, {120, 565}, {640, 580}, {700, 566}}, palette::sky.lighter(125));
    return picture;
}

QImage promptBackground()
{
    QImage picture = canvas(310, 130);
    QPainter painter(&picture);
    QLinearGradient shade(0, 0, 0, 78);
    shade.setColorAt(0, palette::white);
    shade.setColorAt(1, palette::pale);
    painter.fillRect(QRect(0, 0, 310, 78), shade);
    // The band behind the buttons (at 83 to 111) is flat, the buttons' rims blend into it.
    painter.fillRect(QRect(0, 78, 310, 38), palette::dialogBand);
    painter.fillRect(QRect(0, 116, 310, 14), palette::blue);
    // Row 77 is the last row of the light area, so this line has to follow that fill.
    painter.fillRect(QRect(0, 77, 310, 1), palette::sky);
    painter.setPen(palette::navy);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's size, so 309 by 129 traces
    // the very edge of the 310 by 130 picture.
    painter.drawRect(QRect(0, 0, 309, 129));
    return picture;
}

QImage exerciseBackground()
{
    using namespace exerciseFrame;
    QImage picture = canvas(WindowSize.width(), WindowSize.height());
    QPainter painter(&picture);
    frameGradient(painter, picture.rect());
    painter.setRenderHint(QPainter::Antialiasing);

    painter.fillRect(TitleBar, palette::navy);
    // QRect's bottom is the last row inside the bar; adding 1 starts the line directly below it.
    painter.fillRect(QRect(0, TitleBar.bottom() + 1, WindowSize.width(), 2), palette::sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::white);
    painter.drawRoundedRect(QRectF(KindBadgePlate), 10, 10);

    // The task on a light ribbon, behind a sun that marks it as what to do.
    QLinearGradient ribbon(TaskBand.topLeft(), TaskBand.bottomLeft());
    ribbon.setColorAt(0, palette::white);
    ribbon.setColorAt(1, palette::pale);
    painter.setBrush(ribbon);
    painter.setPen(QPen(palette::sky, 1.5));
    painter.drawRoundedRect(QRectF(TaskBand), TaskBand.height() / 2.0, TaskBand.height() / 2.0);
    // The ribbon's ends are half circles, and the sun sits at the centre of the left one, moved a
    // pixel inwards. The half pixel goes from QRect's whole-number centre to the middle of that
    // pixel.
    const QPointF sunCentre(TaskBand.left() + TaskBand.height() / 2.0 + 1, TaskBand.center().y() + 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::sun);
    painter.drawEllipse(sunCentre, 9, 9);
    painter.setPen(QPen(palette::sun, 2, Qt::SolidLine, Qt::RoundCap));
    // A ray every 45 degrees. With its round cap it starts 11 from the centre, leaving a gap of 2
    // around the disc of radius 9.
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = ray * std::numbers::pi / 4;
        painter.drawLine(sunCentre + QPointF(12 * std::cos(angle), 12 * std::sin(angle)),
                         sunCentre + QPointF(14.5 * std::cos(angle), 14.5 * std::sin(angle)));
    }

    panel(painter, QRectF(Panel), PanelRadius);
    sparkles(painter, {{7, 140}, {7, 260}, {7, 380}, {7, 490}, {793, 180}, {793, 300}, {793, 430}},
             palette::sky.lighter(120));

    // The bar is flat where the buttons sit.
    painter.fillRect(BottomBar, palette::navy);
    painter.fillRect(QRect(0, BottomBar.top() - 2, WindowSize.width(), 2), palette::sky);
    lettering(painter, QRectF(Lettering), 15, Qt::AlignHCenter);
    return picture;
}
