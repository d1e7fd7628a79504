/*
 * Draws a rounded push button with its own colours in place of the style's look. paintEvent()
 * first settles the colours from the button's state, then paints the face and, on top of it, the
 * icon and the text as one centred group. sizeHint() uses the same padding, rim and spacing
 * constants, so a change to the drawing's measures has to suit both.
 */
#include "ExerciseButton.h"

#include "ArtworkPalette.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int Radius = 16;
constexpr int SidePadding = 12;
constexpr int Rim = 2;
constexpr int FocusRim = 3;
constexpr int IconSpacing = 4;
const QColor DisabledText(0xEE, 0xF2, 0xF5);

} // namespace

ExerciseButton::ExerciseButton(const QString &text, const Colours &colours, QWidget *parent)
    : QPushButton(text, parent), m_colours(colours)
{
    setAttribute(Qt::WA_Hover); // the rim follows the pointer
}

void ExerciseButton::setCheckedColour(const QColor &colour)
{
    // An invalid colour switches the checked look off, since paintEvent() tests for a valid one.
    m_checked = colour;
    update();
}

// The text and the pictogram, with the side padding and the rim around them.
QSize ExerciseButton::sizeHint() const
{
    int width = 0, height = 0;
    if (!icon().isNull()) {
        width += iconSize().width() + IconSpacing;
        height = iconSize().height();
    }
    // A button without text is measured as if it held four letters, which keeps it from shrinking
    // to its padding.
    const QSize text
        = fontMetrics().size(Qt::TextShowMnemonic, this->text().isEmpty() ? QStringLiteral("XXXX") : this->text());
    width += text.width();
    height = std::max(height, text.height());
    // A text of 60 by 20 without an icon gives 60 + 2 * (12 + 2) = 88 by 20 + 2 * 2 = 24.
    return {width + 2 * (SidePadding + Rim), height + 2 * Rim};
}

void ExerciseButton::paintEvent(QPaintEvent *)
{
    const bool enabled = isEnabled();
    const bool focused = hasFocus();
    const bool checked = isChecked() && m_checked.isValid();
    QColor top = m_colours.top, bottom = m_colours.bottom, text = m_colours.text, rim = m_colours.rim;
    // The order sets the precedence: disabled overrides everything, pressed overrides checked, and
    // the focus rim overrides the hover rim.
    if (!enabled) {
        top = palette::grey;
        bottom = palette::darkGrey;
        text = DisabledText;
        rim = palette::grey;
    } else {
        if (isDown()) {
            top = m_colours.pressedTop;
            bottom = m_colours.pressedBottom;
        } else if (checked) {
            // Both ends of the gradient get the same colour, so a checked button is flat.
            top = bottom = m_checked;
            text = Qt::white;
        }
        if (focused)
            rim = palette::sun;
        else if (underMouse())
            rim = m_colours.hoverRim;
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int rimWidth = enabled && focused ? FocusRim : Rim;
    // A pen is centred on the outline it draws, so the face is drawn in by half the rim, 1.5 for a
    // focus rim of 3; otherwise the outer half would be cut off at the widget's edge.
    const QRectF face = QRectF(rect()).adjusted(rimWidth / 2.0, rimWidth / 2.0, -rimWidth / 2.0, -rimWidth / 2.0);
    // Low buttons get fully round ends: at a height of 24 with the plain rim the face is 22 high
    // and the radius 11, not 16.
    const qreal radius = std::min<qreal>(Radius, face.height() / 2);
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.setPen(QPen(rim, rimWidth));
    painter.setBrush(gradient);
    painter.drawRoundedRect(face, radius, radius);

    // The pictogram and the text side by side, centred together.
    const QRect inside = rect().adjusted(SidePadding + rimWidth, rimWidth, -SidePadding - rimWidth, -rimWidth);
    // Asked for at the screen's pixel ratio to stay sharp; the layout below counts in iconSize(),
    // which does not depend on that ratio.
    const QPixmap pixmap = icon().isNull()
        ? QPixmap()
        : icon().pixmap(iconSize(), devicePixelRatioF(), enabled ? QIcon::Normal : QIcon::Disabled);
    const int textWidth = fontMetrics().size(Qt::TextShowMnemonic, this->text()).width();
    const int iconWidth = pixmap.isNull() ? 0 : iconSize().width() + (this->text().isEmpty() ? 0 : IconSpacing);
    // With 100 inside, an icon of 20 plus 4 spacing and a text of 40, the group starts (100 - 24 -
    // 40) / 2 = 18 from the left. When the group is too wide it starts at the left edge instead of
    // running into the padding.
    int left = inside.left() + std::max(0, (inside.width() - iconWidth - textWidth) / 2);
    if (!pixmap.isNull()) {
        painter.drawPixmap(QPoint(left, inside.top() + (inside.height() - iconSize().height()) / 2), pixmap);
        left += iconWidth;
    }
    painter.setPen(text);
    painter.setFont(font());
    // QRect::right() is the last column inside the rectangle, hence the 1 added to get the width
    // that remains.
    painter.drawText(QRect(left, inside.top(), inside.right() - left + 1, inside.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, this->text());
}
