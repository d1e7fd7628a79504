#include "AnswerField.h"

#include "AnswerKey.h"
#include "CheckedItem.h"
#include "CyrillicSlips.h"
#include "ExerciseStyle.h"

#include <QKeyEvent>
#include <QLabel>

AnswerField::AnswerField(QWidget *parent, int pixelSize) : QLineEdit(parent)
{
    setMaxLength(static_cast<int>(AnswerLengthLimit));
    setFont(exerciseStyle::textFont(pixelSize));
    setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: white; border: 2px solid %2;"
                                 " border-radius: 8px; padding: 3px 8px; }"
                                 "QLineEdit:focus { border: 3px solid %3; }"
                                 "QLineEdit:read-only { background: %4; }")
                      .arg(exerciseStyle::ink().name(), exerciseStyle::accent().lighter(160).name(),
                           exerciseStyle::sun().name(), exerciseStyle::highlight().name()));
    connect(this, &QLineEdit::textChanged, this, &AnswerField::updateLayoutRequest);
}

AnswerField::~AnswerField()
{
    delete m_layoutRequest;
}

void AnswerField::setEnglishExpected(bool expected)
{
    m_englishExpected = expected;
    updateLayoutRequest();
}

bool AnswerField::asksForEnglishLayout() const
{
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
    if (!m_layoutRequest) {
        m_layoutRequest = new QLabel(EnglishLayoutRequest, window());
        m_layoutRequest->setObjectName(QStringLiteral("EnglishLayoutRequest"));
        m_layoutRequest->setFont(exerciseStyle::textFont(15, true));
        m_layoutRequest->setStyleSheet(
            QStringLiteral("color: white; background: #E65100; border-radius: 6px; padding: 2px 8px;"));
        m_layoutRequest->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_layoutRequest->adjustSize();
    }
    m_layoutRequest->move(mapTo(window(), QPoint(4, height() + 2)));
    m_layoutRequest->raise();
    m_layoutRequest->show();
}

void AnswerField::keyPressEvent(QKeyEvent *event)
{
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
    QLineEdit::hideEvent(event);
    if (m_layoutRequest)
        m_layoutRequest->hide();
}
