/*
 * Builds the picture files for the windows' buttons. For every button a list of states is walked,
 * and each state yields a set of colours, which is combined with a symbol and painted over the
 * colour of the window behind. That colour must match the window's background picture, because the
 * smoothed edges of the shape blend into it. The area around the shape is then turned into the key
 * colour, since the pictures have no alpha channel.
 */
#include "ButtonPictures.h"

#include "ArtworkPalette.h"
#include "Icons.h"
#include "KeyColorFill.h"

#include <QPainter>

#include <functional>

namespace {

enum class State { Normal, Up, Over, Down, Disabled };

const char *suffixOf(State state)
{
    switch (state) {
    case State::Normal: return "";
    case State::Up: return "Up";
    case State::Over: return "Over";
    case State::Down: return "Down";
    case State::Disabled: return "Disabled";
    }
    // The switch has no default, so a compiler can warn when a new state lacks a suffix. This
    // return only serves values outside the enum.
    return "";
}

// Faces are built by position as top, bottom, rim, ink and shift, so a reordered field would
// silently swap colours. Only the pressed faces give a shift; the others keep 0.
struct Face {
    QColor top;
    QColor bottom;
    QColor rim;
    QColor ink;
    qreal shift = 0; // a pressed button sinks by a pixel
};

// Blue buttons; the hovered one lights up with a warm rim, the pressed one darkens.
Face blueFace(State state)
{
    switch (state) {
    case State::Normal: return {palette::sky, palette::blue, palette::pale, palette::white};
    // Up and Over share one look here and in lightFace(), so their two files hold the same picture
    // under different names.
    case State::Up:
    case State::Over: return {palette::sky.lighter(118), palette::sky, palette::sun, palette::white};
    case State::Down: return {palette::blue, palette::deepBlue, palette::sun, palette::pale, 1};
    case State::Disabled: return {palette::grey, palette::darkGrey, palette::grey.lighter(115), palette::grey.lighter(120)};
    }
    return {};
}

// Light buttons for the prompt's answers, so the word and the red cross read clearly.
Face lightFace(State state, const QColor &ink)
{
    switch (state) {
    case State::Normal: return {palette::white, palette::pale, palette::sky, ink};
    case State::Up:
    case State::Over: return {palette::white, palette::pale.lighter(104), palette::sun, ink};
    case State::Down: return {palette::pale, palette::sky.lighter(130), palette::sun, ink.darker(115), 1};
    // The caller's ink is ignored, so a disabled button shows its symbol in dark grey whatever its
    // usual colour.
    case State::Disabled: return {palette::grey.lighter(125), palette::grey, palette::grey, palette::darkGrey};
    }
    return {};
}

using Glyph = std::function<void(QPainter &, const QRectF &box, const QColor &ink, const QColor &paper)>;

// Drawn over the colour of the window behind the button, which then becomes the key
// colour everywhere around the shape.
QImage button(const Face &face, const QColor &behind, const Glyph &glyph)
{
    QImage picture(34, 28, QImage::Format_RGB32);
    picture.fill(behind);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The body runs from 1.5 to 32.5 across, and the rim adds 0.75 on each side, which keeps it
    // inside the 34 pixels. The shift moves the body, and the glyph follows because it is placed
    // from the body.
    const QRectF body = QRectF(1.5, 1.5, 31, 25).translated(0, face.shift);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, face.top);
    shade.setColorAt(1, face.bottom);
    painter.setPen(QPen(face.rim, 1.5));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, 7, 7);
    glyph(painter, body, face.ink, face.bottom);
    // Painting has to be finished before the pixels are changed directly below.
    painter.end();
    fillOutsideWithKey(picture, behind.rgb(), palette::buttonKey);
    return picture;
}

Glyph iconGlyph(icons::Icon icon)
{
    // The icon is captured by value because the returned function outlives this call. With the
    // body 25 high the icon gets a square of 18, centred on the body.
    return [icon](QPainter &painter, const QRectF &body, const QColor &ink, const QColor &paper) {
        const qreal side = body.height() - 7;
        const QRectF box(body.center().x() - side / 2, body.center().y() - side / 2, side, side);
        icons::draw(painter, icon, box, ink, paper);
    };
}

Glyph okGlyph()
{
    return [](QPainter &painter, const QRectF &body, const QColor &ink, const QColor &) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(14);
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(body, Qt::AlignCenter, QStringLiteral("Ok"));
    };
}

void addStates(std::vector<ButtonPicture> &pictures, const QString &name, std::initializer_list<State> states,
               const std::function<QImage(State)> &draw)
{
    // Files are added in the order of the states given: btOk with Up becomes btOkUp.bmp.
    for (State state : states)
        pictures.push_back({name + QLatin1String(suffixOf(state)) + QStringLiteral(".bmp"), draw(state)});
}

} // namespace

std::vector<ButtonPicture> buttonPictures()
{
    using enum State;
    std::vector<ButtonPicture> pictures;
    // The main window: choosing the pupil (every state) and leaving (normal and pressed).
    addStates(pictures, QStringLiteral("BtnImgUser"), {Normal, Up, Over, Down, Disabled}, [](State s) {
        // mainWindowBackground() fills its lower bar with this same colour.
        return button(blueFace(s), palette::mainBar, iconGlyph(icons::Icon::Person));
    });
    addStates(pictures, QStringLiteral("BtnImgExit"), {Normal, Down}, [](State s) {
        return button(blueFace(s), palette::mainBar, iconGlyph(icons::Icon::Door));
    });
    // The prompt dialog's answers.
    addStates(pictures, QStringLiteral("btOk"), {Normal, Up, Over, Down, Disabled}, [](State s) {
        return button(lightFace(s, palette::blue.darker(115)), palette::dialogBand, okGlyph());
    });
    addStates(pictures, QStringLiteral("btCancel"), {Normal, Up, Over, Down, Disabled}, [](State s) {
        return button(lightFace(s, palette::fail), palette::dialogBand, iconGlyph(icons::Icon::Cross));
    });
    // The teacher's viewer closes with a single picture.
    addStates(pictures, QStringLiteral("BtnTeacherClose"), {Normal}, [](State s) {
        // teacherBackground() fills its lower band with this colour, so the close button belongs
        // on that band.
        return button(blueFace(s), palette::teacherWave, iconGlyph(icons::Icon::Cross));
    });
    return pictures;
}
