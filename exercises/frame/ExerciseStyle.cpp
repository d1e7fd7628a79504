#include "ExerciseStyle.h"

#include "ArtworkPalette.h"
#include "Bitmaps.h"

#include <QHash>
#include <QPair>
#include <QPushButton>

namespace exerciseStyle {

namespace {

constexpr QSize PictogramSize(20, 20);

QString buttonSheet(const QColor &text, const QColor &top, const QColor &bottom, const QColor &rim,
                    const QColor &hoverRim, const QColor &pressedTop, const QColor &pressedBottom)
{
    // The focus rim is thicker than the hover rim and in the sun colour, which the pointer
    // never shows: a pupil working by keys sees at a glance which button Enter presses.
    return QStringLiteral(
               "QPushButton { color: %1; border: 2px solid %4; border-radius: 16px; padding: 0 12px;"
               " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %2, stop:1 %3); }"
               "QPushButton:hover { border-color: %10; }"
               "QPushButton:focus { border: 3px solid %7; }"
               "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %5, stop:1 %6); }"
               "QPushButton:disabled { color: #EEF2F5; border-color: %8;"
               " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %8, stop:1 %9); }")
        .arg(text.name(), top.name(), bottom.name(), rim.name(), pressedTop.name(), pressedBottom.name(),
             palette::sun.name(), palette::grey.name(), palette::darkGrey.name(), hoverRim.name());
}

QPushButton *makeButton(const QString &text, const QString &pictogramName, const QColor &ink, const QString &sheet,
                        QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFont(textFont(15, true));
    button->setStyleSheet(sheet);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setCursor(Qt::PointingHandCursor);
    // Enter presses the button that has the focus, and no other.
    button->setAutoDefault(true);
    if (!pictogramName.isEmpty()) {
        button->setIcon(pictogram(pictogramName, ink));
        button->setIconSize(PictogramSize);
    }
    return button;
}

} // namespace

QFont textFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont transcriptionFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

QColor ink()
{
    return palette::navy;
}

QColor softInk()
{
    return QColor(0x5B, 0x6B, 0x7F);
}

QColor accent()
{
    return palette::deepBlue;
}

QColor highlight()
{
    return palette::pale;
}

QColor sun()
{
    return palette::sun;
}

QIcon pictogram(const QString &name, const QColor &colour)
{
    const QImage mask = platform::loadWindowPicture(QStringLiteral("BitMap\\%1.bmp").arg(name));
    if (mask.isNull())
        return {};
    // Every window shows the same few pictograms: each is coloured once for each picture
    // it is made from (a picture changed on disk is another one).
    static QHash<QPair<qint64, QRgb>, QIcon> coloured;
    const QPair<qint64, QRgb> key{mask.cacheKey(), colour.rgba()};
    if (const auto found = coloured.constFind(key); found != coloured.constEnd())
        return *found;
    if (coloured.size() >= 256)
        coloured.clear();
    // The picture is white on black; its grey level is how much of each pixel the shape
    // covers, so the soft edges stay soft in any colour.
    QImage shape(mask.size(), QImage::Format_ARGB32);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            QColor pixel = colour;
            pixel.setAlpha(qGray(mask.pixel(x, y)));
            shape.setPixelColor(x, y, pixel);
        }
    }
    const QIcon icon(QPixmap::fromImage(shape));
    coloured.insert(key, icon);
    return icon;
}

QPushButton *makeBarButton(const QString &text, const QString &pictogramName, QWidget *parent)
{
    // Reached by Tab alone: a click leaves the keys in the exercise's content.
    QPushButton *button =
        makeButton(text, pictogramName, palette::white,
                   buttonSheet(palette::white, palette::sky, palette::blue, palette::pale, palette::white, palette::blue,
                               palette::deepBlue),
                   parent);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QPushButton *makePanelButton(const QString &text, const QString &pictogramName, QWidget *parent)
{
    return makeButton(text, pictogramName, palette::deepBlue,
                      buttonSheet(palette::deepBlue, palette::white, palette::pale, palette::sky, palette::deepBlue,
                                  palette::pale, palette::sky.lighter(130)),
                      parent);
}

} // namespace exerciseStyle
