#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class QWidget;

// A part of a window as the screen shows it, read by the window's logical pixels whatever
// the screen's scale: what the look tests judge, instead of the widgets' own numbers.
class ScreenPixels {
public:
    // The part of `widget`'s window that `widget` covers, with the window's panels behind it.
    explicit ScreenPixels(QWidget *widget);

    qreal scale() const { return m_picture.devicePixelRatio(); }
    const QImage &picture() const { return m_picture; }

    // How many of the picture's pixels within `area` (logical, of the widget) lie near
    // `colour`, or differ from it.
    int near(const QRect &area, const QColor &colour) const;
    int otherThan(const QRect &area, const QColor &colour) const;
    // How many pixels within `area` differ between two pictures of the same widget.
    int differing(const ScreenPixels &other, const QRect &area) const;
    // How many bands of rows within `area` hold pixels near `colour`: the lines of a text.
    int bandsOf(const QRect &area, const QColor &colour) const;

private:
    QRect onPicture(const QRect &area) const;

    QImage m_picture;
};

// Whether two colours are alike to the eye, as the antialiased edge of a shape is to it.
bool alike(QRgb pixel, const QColor &colour, int tolerance = 60);
