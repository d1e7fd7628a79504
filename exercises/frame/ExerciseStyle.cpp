#include "ExerciseStyle.h"

#include "ArtworkPalette.h"
#include "Bitmaps.h"
#include "ScrollingLook.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QPair>
#include <QPalette>
#include <QScrollBar>

namespace exerciseStyle {

namespace {

constexpr QSize PictogramSize(20, 20);

ExerciseButton *makeButton(const QString &text, const QString &pictogramName, const ExerciseButton::Colours &colours,
                           QWidget *parent)
{
    auto *button = new ExerciseButton(text, colours, parent);
    button->setFont(textFont(15, true));
    button->setFocusPolicy(Qt::StrongFocus);
    button->setCursor(Qt::PointingHandCursor);
    // Enter presses the button that has the focus, and no other.
    button->setAutoDefault(true);
    if (!pictogramName.isEmpty()) {
        button->setIcon(pictogram(pictogramName, colours.text));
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

QColor right()
{
    return QColor(0x2E, 0x7D, 0x32);
}

QColor wrong()
{
    return QColor(0xC6, 0x28, 0x28);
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

ExerciseButton *makeBarButton(const QString &text, const QString &pictogramName, QWidget *parent)
{
    // Reached by Tab alone: a click leaves the keys in the exercise's content.
    ExerciseButton *button = makeButton(
        text, pictogramName,
        {palette::white, palette::sky, palette::blue, palette::pale, palette::white, palette::blue, palette::deepBlue},
        parent);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

ExerciseButton *makePanelButton(const QString &text, const QString &pictogramName, QWidget *parent)
{
    return makeButton(text, pictogramName,
                      {palette::deepBlue, palette::white, palette::pale, palette::sky, palette::deepBlue, palette::pale,
                       palette::sky.lighter(130)},
                      parent);
}

void setInk(QWidget *widget, const QColor &colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::Text, colour);
    widget->setPalette(colours);
}

void dressScrollBars(QAbstractScrollArea *area)
{
    area->verticalScrollBar()->setStyle(ScrollingLook::instance());
    area->horizontalScrollBar()->setStyle(ScrollingLook::instance());
}

void dressList(QAbstractScrollArea *area)
{
    dressScrollBars(area);
    area->setStyle(ScrollingLook::instance());
    area->setFrameShape(QFrame::StyledPanel);
    area->viewport()->setAutoFillBackground(false); // the frame draws the base, rounded
}

} // namespace exerciseStyle
