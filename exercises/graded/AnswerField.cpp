/*
 * Paints a rounded face under a frameless, transparent line edit and keeps a hint label in step
 * with its text. The verdict, read-only state and focus together decide the colours in paintEvent,
 * while the text colour goes through the palette. Changes of text, position or expected language
 * lead to updateLayoutRequest, which creates, places or hides the label. The label belongs to the
 * window, so the field has to hide and delete it itself.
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

} // namespace

AnswerField::AnswerField(QWidget *parent, int pixelSize) : QLineEdit(parent)
{
    setMaxLength(static_cast<int>(AnswerLengthLimit));
    setFont(exerciseStyle::textFont(pixelSize));
    setFrame(false);
    // Room is kept for the wider focus rim at all times, so the text does not shift when the rim
    // grows from 2 to 3 pixels.
    setTextMargins(FocusRim + 6, FocusRim + 1, FocusRim + 6, FocusRim + 1);
    // The face is painted by paintEvent; the line edit's own base stays clear of it.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Text, exerciseStyle::ink());
    setPalette(colours);
    connect(this, &QLineEdit::textChanged, this, &AnswerField::updateLayoutRequest);
}

AnswerField::~AnswerField()
{
    // The label is the window's child and would outlive the field. If the window has destroyed it
    // already, the QPointer is null and the delete does nothing.
    delete m_layoutRequest;
}

void AnswerField::setEnglishExpected(bool expected)
{
    m_englishExpected = expected;
    updateLayoutRequest();
}

bool AnswerField::asksForEnglishLayout() const
{
    // A read-only field cannot be retyped, so it does not ask.
    return m_englishExpected && !isReadOnly() && isWhollyCyrillic(text());
}

void AnswerField::updateLayoutRequest()
{
    const bool ask = asksForEnglishLayout() && isVisible();
    if (!ask) {
        if (m_layoutRequest)
            m_layoutRequest->hide();
        return;
    }
    // Made on first need, because window() gives the right parent only once the field stands in
    // its window.
    if (!m_layoutRequest) {
        m_layoutRequest = new QLabel(EnglishLayoutRequest, window());
        m_layoutRequest->setObjectName(QStringLiteral("EnglishLayoutRequest"));
        m_layoutRequest->setFont(exerciseStyle::textFont(15, true));
        m_layoutRequest->setStyleSheet(
            QStringLiteral("color: white; background: #E65100; border-radius: 6px; padding: 2px 8px;"));
        m_layoutRequest->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_layoutRequest->adjustSize();
    }
    // The label's coordinates are the window's, so the point just under the field is mapped before
    // use.
    m_layoutRequest->move(mapTo(window(), QPoint(4, height() + 2)));
    m_layoutRequest->raise();
    m_layoutRequest->show();
}

void AnswerField::showVerdict(Verdict verdict)
{
    m_verdict = verdict;
    // Verdict::None makes the field editable again and gives back the ink colour.
    setReadOnly(verdict != Verdict::None);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, verdict == Verdict::Right   ? exerciseStyle::right()
                                     : verdict == Verdict::Wrong ? exerciseStyle::wrong()
                                                                 : exerciseStyle::ink());
    setPalette(colours);
    update();
}

void AnswerField::paintEvent(QPaintEvent *event)
{
    {
        // The enclosing block ends this painter before QLineEdit::paintEvent opens its own on the
        // same widget; two active painters on one widget are not allowed. The text then lands on
        // top of the face.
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
            // Comes after the verdict so that it wins the rim; the verdict still shows in the face
            // and the text.
            rim = exerciseStyle::sun();
            rimWidth = FocusRim;
        }
        const qreal half = rimWidth / 2.0;
        painter.setPen(QPen(rim, rimWidth));
        painter.setBrush(face);
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), Radius, Radius);
    }
    QLineEdit::paintEvent(event);
}

void AnswerField::keyPressEvent(QKeyEvent *event)
{
    // The base class goes first, as it emits returnPressed but leaves the event ignored; accepting
    // it afterwards stops it from travelling on to the parent.
    QLineEdit::keyPressEvent(event);
    // A line edit leaves Enter to its window, which would press its default button with it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
}

void AnswerField::moveEvent(QMoveEvent *event)
{
    QLineEdit::moveEvent(event);
    updateLayoutRequest();
}

void AnswerField::hideEvent(QHideEvent *event)
{
    // Hiding the field does not hide a child of the window, so the label is hidden explicitly.
    QLineEdit::hideEvent(event);
    if (m_layoutRequest)
        m_layoutRequest->hide();
}
