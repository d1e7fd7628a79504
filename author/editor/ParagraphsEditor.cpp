/*
 * Edits a material file as plain text, one item to a line. reload() fills the box from the first
 * column of each item, and each change of the text runs takeText(), which replaces all the
 * document's items and emits edited(). Blank lines are not stored, so a line's number in the box
 * can differ from its item's index, and reveal() has to count.
 */
#include "ParagraphsEditor.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

ParagraphsEditor::ParagraphsEditor(EditedCourse &course, QString coursePath, FormatName format, QWidget *parent)
    : MaterialEditor(parent), m_course(course), m_coursePath(std::move(coursePath)), m_format(format)
{
    m_text = new QPlainTextEdit(this);
    m_text->setTabChangesFocus(true);
    m_text->setPlaceholderText(QStringLiteral("Каждый абзац — с новой строки; строка, начатая с «- », — пункт списка."));
    m_text->setAccessibleName(materialFormat(format).title);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_status);
    connect(m_text, &QPlainTextEdit::textChanged, this, &ParagraphsEditor::takeText);
    setFocusProxy(m_text);
    reload();
}

void ParagraphsEditor::reload()
{
    const EditedCourse::MaterialFile &file = m_course.materialFile(m_coursePath, m_format);
    QStringList paragraphs;
    for (int i = 0; i < file.document.itemCount(); ++i)
        paragraphs << file.document.item(i).value(0);
    // Keeps setPlainText() from running takeText(), which would store the text just read and emit
    // edited().
    const QSignalBlocker quiet(m_text);
    m_text->setPlainText(paragraphs.join(u'\n'));
    m_text->setReadOnly(!file.readOnly.isEmpty());
}

void ParagraphsEditor::takeText()
{
    std::vector<QStringList> items;
    for (const QString &line : m_text->toPlainText().split(u'\n')) {
        // The box itself is left as typed: blank lines and outer spaces stay in it until the next
        // reload().
        if (!line.trimmed().isEmpty())
            items.push_back({line.trimmed()});
    }
    m_course.materialFile(m_coursePath, m_format).document.setItems(items);
    m_course.materialChanged(m_coursePath);
    emit edited();
}

void ParagraphsEditor::showFaults(const std::vector<MaterialFault> &faults)
{
    QStringList messages;
    for (const MaterialFault &fault : faults) {
        if (faultIn(fault, m_coursePath))
            messages << fault.message;
    }
    m_status->setText(messages.join(u'\n'));
    m_status->setStyleSheet(messages.isEmpty() ? QString() : QStringLiteral("color: #a00000;"));
}

bool ParagraphsEditor::reveal(const QString &coursePath, int line, int)
{
    if (!faultIn({coursePath, 0, -1, {}}, m_coursePath))
        return false;
    const int item = m_course.materialFile(m_coursePath, m_format).document.itemAtLine(line);
    // Blank lines of the text are not paragraphs: the item's block is the item-th non-blank one.
    int seen = -1;
    // With the lines "A", "", "B" and item 1, A makes `seen` 0, the blank line leaves it alone and
    // B makes it 1, a match. A negative item matches nothing, so the cursor stays.
    for (QTextBlock block = m_text->document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().trimmed().isEmpty() && ++seen == item) {
            QTextCursor cursor(block);
            m_text->setTextCursor(cursor);
            break;
        }
    }
    m_text->setFocus();
    return true;
}
