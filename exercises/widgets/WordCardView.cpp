/*
 * Paints a vocabulary card whose parts all scale with the widget. setCard keeps the pointer and
 * loads the picture once, and paintEvent then works from back to front: shadow, paper and rim, the
 * framed picture if there is one, and three text boxes in what width remains. Each box gets a
 * starting letter size from the card's height, and drawFitted (one line) or drawWrapped (several)
 * shrinks it until the text fits, cutting the text with an ellipsis only as a last resort.
 */
#include "WordCardView.h"

#include "ExerciseStyle.h"
#include "Vocabulary.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr qreal Radius = 16;
constexpr qreal Padding = 18;

// The text drawn as large as `pixelSize` allows, smaller while it does not fit the width.
void drawFitted(QPainter &painter, const QRectF &box, const QString &text, QFont font, int pixelSize,
                const QColor &colour)
{
    int size = pixelSize;
    font.setPixelSize(size);
    // Goes down in steps of 2 and stops at 12 or just below: 16 can end at 12, 17 at 11. Only the
    // width is tested, and text still too wide at the end is elided.
    while (size > 12 && QFontMetricsF(font).horizontalAdvance(text) > box.width()) {
        size -= 2;
        font.setPixelSize(size);
    }
    painter.setFont(font);
    painter.setPen(colour);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, shown);
}

// The text wrapped onto as many lines as the box holds, as large as `pixelSize` allows and
// smaller while it does not fit; only what does not fit at the least size is cut short.
void drawWrapped(QPainter &painter, const QRectF &box, const QString &text, QFont font, int pixelSize,
                 const QColor &colour)
{
    constexpr int LeastSize = 11;
    constexpr int Flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
    int size = pixelSize;
    font.setPixelSize(size);
    // Reads the font by reference, so each call measures the size just set. The width is tested
    // too, because wrapping breaks between words and one long word can stick out of a box that is
    // high enough.
    const auto fits = [&] {
        const QFontMetricsF metrics(font);
        const QRectF needed = metrics.boundingRect(box, Flags, text);
        return needed.height() <= box.height() && needed.width() <= box.width();
    };
    while (size > LeastSize && !fits()) {
        --size;
        font.setPixelSize(size);
    }
    painter.setFont(font);
    painter.setPen(colour);
    if (fits()) {
        painter.drawText(box, Flags, text);
        return;
    }
    // Too long even so: the lines that fit, the last of them ending in an ellipsis.
    const QFontMetricsF metrics(font);
    // A box 50 high with a line spacing of 13 holds 3 lines; a box lower than one line still gets
    // 1, so that something is drawn.
    const int lines = std::max(1, static_cast<int>(box.height() / metrics.lineSpacing()));
    QStringList shown;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before textLength() is read, since it decides where the line ends.
        line.setLineWidth(box.width());
        // The last line that fits takes all the text still left, not just its own share, so that
        // the ellipsis stands for everything cut off. With room for 1 line this is already the
        // first.
        if (static_cast<int>(shown.size()) == lines - 1) {
            shown << metrics.elidedText(text.sliced(line.textStart()), Qt::ElideRight, box.width());
            break;
        }
        // The space at the break is trimmed, or it could push the centred line off the middle.
        shown << text.sliced(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    // Drawn without TextWordWrap, as the lines are already broken and must not be wrapped again.
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, shown.join(u'\n'));
}

} // namespace

WordCardView::WordCardView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WordCard"));
    // The rounded card leaves the corners uncovered, so the background behind it still has to be
    // painted.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setMinimumSize(240, 120);
}

void WordCardView::setCard(const WordCard *card)
{
    // The card is not copied: after a change to its content, call setCard again to load the
    // picture anew and repaint.
    m_card = card;
    // A picture that fails to load leaves a null image, and the card is then laid out as if it had
    // none.
    m_picture = card && !card->picturePath.isEmpty() ? QImage(card->picturePath) : QImage();
    update();
}

void WordCardView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The margins make room for what is drawn outside the card: the shadow reaches 3 below it, and
    // the focus rim, 4 wide and centred on the edge, reaches 2 beyond it.
    const QRectF card = QRectF(rect()).adjusted(3, 3, -3, -5);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 22));
    painter.drawRoundedRect(card.translated(0, 3), Radius, Radius);
    QLinearGradient paper(card.topLeft(), card.bottomLeft());
    paper.setColorAt(0, Qt::white);
    paper.setColorAt(1, exerciseStyle::highlight().lighter(103));
    painter.setBrush(paper);
    painter.setPen(hasFocus() ? QPen(exerciseStyle::sun(), 4) : QPen(exerciseStyle::accent().lighter(160), 2));
    painter.drawRoundedRect(card, Radius, Radius);

    QRectF text = card.adjusted(Padding, Padding, -Padding, -Padding);
    if (!m_card)
        return;
    if (!m_picture.isNull()) {
        // The picture in a rounded white frame, scaled smoothly to fill it.
        const qreal side = std::min(text.height(), text.width() * 0.42);
        const QRectF frame(text.left(), text.center().y() - side / 2, side, side);
        // The whole picture stays visible: one of 200 by 100 in a frame of 76 becomes 76 by 38,
        // with 19 of white above and below.
        const QSizeF fitted = QSizeF(m_picture.size()).scaled(frame.size(), Qt::KeepAspectRatio);
        const QRectF picture(frame.center().x() - fitted.width() / 2, frame.center().y() - fitted.height() / 2,
                             fitted.width(), fitted.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(frame, Radius - 4, Radius - 4);
        painter.save();
        QPainterPath rounded;
        rounded.addRoundedRect(frame, Radius - 4, Radius - 4);
        painter.setClipPath(rounded);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(picture, m_picture);
        // Lifts the clip before the outline is drawn; under it, the outer half of the line would
        // be cut away.
        painter.restore();
        painter.setPen(QPen(exerciseStyle::accent().lighter(170), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame, Radius - 4, Radius - 4);
        text.setLeft(frame.right() + Padding);
    }

    // Word, transcription and meaning, one below the other, in proportion to the card.
    const qreal h = text.height();
    // The boxes take 38% and 20% of the height below a gap of 8%, and the meaning gets the
    // remaining 34%. The clamps keep small cards readable: at a height of 76 the word starts at
    // 22, while the transcription is raised from 9 to 12 and the meaning from 12 to 13.
    const QRectF word(text.left(), text.top() + h * 0.08, text.width(), h * 0.38);
    const QRectF transcription(text.left(), word.bottom(), text.width(), h * 0.2);
    const QRectF meaning(text.left(), transcription.bottom(), text.width(), text.bottom() - transcription.bottom());
    drawFitted(painter, word, m_card->word, exerciseStyle::textFont(10, true), std::clamp(int(h * 0.3), 16, 48),
               exerciseStyle::ink());
    drawFitted(painter, transcription, QStringLiteral("[%1]").arg(m_card->transcription),
               exerciseStyle::transcriptionFont(10), std::clamp(int(h * 0.13), 12, 24), exerciseStyle::accent());
    drawWrapped(painter, meaning, m_card->meaning, exerciseStyle::textFont(10), std::clamp(int(h * 0.16), 13, 28),
                exerciseStyle::softInk().darker(115));
}
