/*
 * Turns the instruction's paragraphs into HTML once, in the constructor, and shows them in a
 * read-only browser. build() makes the page from the loaded material, and result() is the same
 * however far the pupil has read.
 */
#include "InstructionPage.h"

#include "ExerciseStyle.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Neighbouring paragraphs that begin with "- " share one list, opened and closed where the kind of
// paragraph changes. "- a", "- b", "c" become a list of a and b followed by the paragraph c. The
// text is escaped, so a < in it appears as a character.
QString asHtml(const Instruction &instruction)
{
    QString html;
    bool inList = false;
    for (const QString &paragraph : instruction.paragraphs) {
        const bool item = paragraph.startsWith(QStringLiteral("- "));
        if (item != inList)
            html += item ? QStringLiteral("<ul>") : QStringLiteral("</ul>");
        inList = item;
        html += item ? QStringLiteral("<li>%1</li>").arg(paragraph.mid(2).toHtmlEscaped())
                     : QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
    }
    // A list that ends the text meets no later paragraph to close it.
    if (inList)
        html += QStringLiteral("</ul>");
    return html;
}

} // namespace

InstructionPage::InstructionPage(const Instruction &instruction, QWidget *parent) : ExerciseContent(parent)
{
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("InstructionText"));
    m_text->setFont(exerciseStyle::textFont(18));
    exerciseStyle::dressList(m_text);
    exerciseStyle::setInk(m_text, exerciseStyle::ink());
    // Must come before setHtml(): a default style sheet applies only to HTML set after it.
    m_text->document()->setDefaultStyleSheet(
        QStringLiteral("p { margin-bottom: 10px; } li { margin-bottom: 6px; }"));
    m_text->document()->setDocumentMargin(12);
    // The text is read, not edited: Tab goes on to the window's buttons.
    m_text->setTabChangesFocus(true);
    m_text->setHtml(asHtml(instruction));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    // Focus given to the page lands in the browser, so the scrolling keys work without a click.
    setFocusProxy(m_text);
}

QString InstructionPage::task() const
{
    return QStringLiteral("Прочитайте инструкцию, затем нажмите «Далее».");
}

QString InstructionPage::help() const
{
    return QStringLiteral(
        "Прочитайте текст до конца. Листайте его колесом мыши или клавишами ↑, ↓, Page Up и Page Down.\n"
        "Кнопка «Далее» откроет следующее упражнение, кнопка «В меню» вернёт вас к списку упражнений.\n"
        "Клавиша Tab переходит от текста к кнопкам, Enter нажимает выбранную кнопку.");
}

std::optional<DrillResult> InstructionPage::result() const
{
    return DrillResult{KindResViewed, 0};
}

ExerciseContent *InstructionPage::build(const DrillContext &context, LoadedMaterial material)
{
    return new InstructionPage(material.instruction, context.contentArea);
}
