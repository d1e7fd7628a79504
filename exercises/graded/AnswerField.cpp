/*
 * Paints a text field's rounded face under a transparent line edit, colours it by the verdict, and
 * sets a small layout request inside its right end. Text changes, setEnglishExpected and
 * showVerdict all lead to updateLayoutRequest, which asks asksForEnglishLayout, shows or hides the
 * label and changes the right text margin to suit. Resizing only moves the label.
 */
#include "AnswerField.h"

#include "AnswerKey.h"
#include "CheckedItem.h"
#include "CyrillicSlips.h"
#include "ExerciseStyle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int Rim = 2;
constexpr int FocusRim = 3;
constexpr qreal Radius = 8;
constexpr int TextMargin = FocusRim + 6;
constexpr int RequestGap = 6; // between the typed text and the request, and the request and the rim

} // namespace

AnswerField::AnswerField(QWidget *parent, int pixelSize) : QLineEdit(parent)
{
    setMaxLength(static_cast<int>(AnswerLengthLimit));
    setFont(exerciseStyle::textFont(pixelSize));
    setFrame(false);
    setTextMargins(TextMargin, FocusRim + 1, TextMargin, FocusRim + 1);
    // The face is painted by paintEvent; the line edit's own base stays clear of it.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Text, exerciseStyle::ink());
    setPalette(colours);
    connect(this, &QLineEdit::textChanged, this, &AnswerField::updateLayoutRequest);
}

void AnswerField::setEnglishExpected(bool expected)
{
    m_englishExpected = expected;
    updateLayoutRequest();
}

bool AnswerField::asksForEnglishLayout() const
{
    // A read-only field never asks, so a checked answer loses the request.
    return m_englishExpected && !isReadOnly() && isWhollyCyrillic(text());
}

void AnswerField::updateLayoutRequest()
{
    const bool ask = asksForEnglishLayout();
    // Until the first request there is no label to hide, and the margins are still the
    // constructor's.
    if (!ask && !m_layoutRequest)
        return;
    if (!m_layoutRequest) {
        m_layoutRequest = new QLabel(EnglishLayoutRequest, this);
        m_layoutRequest->setObjectName(QStringLiteral("EnglishLayoutRequest"));
        m_layoutRequest->setFont(exerciseStyle::textFont(14, true));
        m_layoutRequest->setStyleSheet(
            QStringLiteral("color: white; background: #E65100; border-radius: 6px; padding: 2px 8px;"));
        m_layoutRequest->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_layoutRequest->adjustSize();
    }
    m_layoutRequest->setVisible(ask);
    // The typed text keeps clear of the request, which takes the field's right end.
    const QMargins margins = textMargins();
    // A label 200 wide takes 200 + 2 * 6 = 212, a gap on each side of it. Without the request the
    // margin returns to 3 + 6 = 9.
    const int right = ask ? m_layoutRequest->width() + 2 * RequestGap : TextMargin;
    if (margins.right() != right) {
        setTextMargins(margins.left(), margins.top(), right, margins.bottom());
        updateGeometry();
    }
    placeLayoutRequest();
}

void AnswerField::placeLayoutRequest()
{
    if (m_layoutRequest)
        m_layoutRequest->move(width() - RequestGap - m_layoutRequest->width(),
                              (height() - m_layoutRequest->height()) / 2);
}

// Verdict::None makes the field editable again and puts the ink colour back. setReadOnly has to
// come before updateLayoutRequest, whose answer depends on it.
void AnswerField::showVerdict(Verdict verdict)
{
    m_verdict = verdict;
    setReadOnly(verdict != Verdict::None);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, verdict == Verdict::Right   ? exerciseStyle::right()
                                     : verdict == Verdict::Wrong ? exerciseStyle::wrong()
                                                                 : exerciseStyle::ink());
    setPalette(colours);
    updateLayoutRequest();
    update();
}

// Draws the face first and the text over it. The inner block ends the painter before
// QLineEdit::paintEvent opens its own, as a widget takes one active painter at a time.
void AnswerField::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor rim = exerciseStyle::accent().lighter(160);
        QColor face = isReadOnly() ? exerciseStyle::highlight() : QColor(Qt::white);
        int rimWidth = Rim;
        if (m_verdict != Verdict::None) {
            rim = m_verdict == Verdict::Right ? exerciseStyle::right() : exerciseStyle::wrong();
            face = m_verdict == Verdict::Right ? QColor(0xE8, 0xF5, 0xE9) : QColor(0xFF, 0xEB, 0xEE);
            rimWidth = FocusRim;
        }
        // The focus shows in the sun colour, checked or not.
        if (hasFocus()) {
            rim = exerciseStyle::sun();
            rimWidth = FocusRim;
        }
        // A pen is centred on its path, so the path goes inwards by half the pen's width: a rim of
        // 3 is inset by 1.5 and isn't cut at the edge.
        const qreal half = rimWidth / 2.0;
        painter.setPen(QPen(rim, rimWidth));
        painter.setBrush(face);
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), Radius, Radius);
    }
    QLineEdit::paintEvent(event);
}

void AnswerField::keyPressEvent(QKeyEvent *event)
{
    // The base class goes first: it emits returnPressed, and accepting the event afterwards only
    // stops it from travelling on to the parent.
    QLineEdit::keyPressEvent(event);
    // A line edit leaves Enter to its window, which would press its default button with it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
}

void AnswerField::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    placeLayoutRequest();
}
