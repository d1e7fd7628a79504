/*
 * Checks a line against what the course file can hold whenever the text changes, and shows the
 * result as a red underline, a tool tip and a signal sent only when the message differs from the
 * last one.
 */
#include "CourseTextField.h"

#include "Cp1251.h"

#include <QInputMethodEvent>
#include <QTextCharFormat>

CourseTextProblem courseTextProblem(const QString &text)
{
    if (const auto outside = common::firstOutsideCp1251(text))
        return {QStringLiteral("Знак %1 в файле курса не пишется: в кодировке Windows-1251 его нет.").arg(outside->named),
                static_cast<int>(outside->position), static_cast<int>(outside->length)};
    // Code page 1251 takes one byte a character, so bytes and positions agree: 260 characters give
    // start 255 and length 5.
    const auto bytes = common::toCp1251(text);
    if (bytes && bytes->size() > 255)
        return {QStringLiteral("Текст длиннее 255 знаков: в файле курса он не поместится."), 255,
                static_cast<int>(text.size()) - 255};
    return {};
}

CourseTextField::CourseTextField(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &CourseTextField::recheck);
}

void CourseTextField::recheck()
{
    const CourseTextProblem problem = courseTextProblem(text());
    underline(problem.start, problem.what.isEmpty() ? 0 : problem.length);
    setToolTip(problem.what);
    if (problem.what != m_problem) {
        m_problem = problem.what;
        emit problemChanged(m_problem);
    }
}

// A line edit shows formats only through an input method's attributes, relative to the cursor.
void CourseTextField::underline(int start, int length)
{
    QList<QInputMethodEvent::Attribute> attributes;
    if (length > 0) {
        QTextCharFormat wrong;
        wrong.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        wrong.setUnderlineColor(Qt::red);
        wrong.setForeground(Qt::red);
        // With the cursor at 8, a fault at 5 starts at -3.
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, start - cursorPosition(), length, wrong);
    }
    // The empty preedit string leaves the text as it is, and an empty attribute list removes the
    // earlier underline.
    QInputMethodEvent event(QString(), attributes);
    QLineEdit::inputMethodEvent(&event);
}
