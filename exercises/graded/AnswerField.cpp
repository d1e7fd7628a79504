#include "AnswerField.h"

#include "AnswerKey.h"
#include "ExerciseStyle.h"

#include <QKeyEvent>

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
}

void AnswerField::keyPressEvent(QKeyEvent *event)
{
    QLineEdit::keyPressEvent(event);
    // A line edit leaves Enter to its window, which would press its default button with it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
}
