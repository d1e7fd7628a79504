/*
 * Shows two material files, a text's paragraphs and the answers of its gaps, as one bracketed
 * text. reload() joins the two documents into that form; each change of the text then goes through
 * takeText(), which splits it again, stores both parts and emits edited(). When the split fails
 * nothing is stored, and m_typingFault keeps the status label to itself until the brackets are
 * right. Moves of the cursor go to showGapAtCursor().
 */
#include "GapTextEditor.h"

#include "BracketedGaps.h"
#include "KeyAnswersView.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

GapTextEditor::GapTextEditor(EditedCourse &course, QString textPath, QString answersPath, QWidget *parent)
    : MaterialEditor(parent), m_course(course), m_textPath(std::move(textPath)), m_answersPath(std::move(answersPath))
{
    auto *hint = new QLabel(QStringLiteral("Напишите текст, а на месте каждого пропуска — его верные ответы в "
                                           "квадратных скобках через «|»: «I [get|wake] up at [seven|7].»"),
                            this);
    hint->setWordWrap(true);
    m_text = new QPlainTextEdit(this);
    m_text->setTabChangesFocus(true);
    m_text->setAccessibleName(QStringLiteral("текст с пропусками"));
    hint->setBuddy(m_text);
    m_answers = new KeyAnswersView(this);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(hint);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_answers);
    layout->addWidget(m_status);
    connect(m_text, &QPlainTextEdit::textChanged, this, &GapTextEditor::takeText);
    connect(m_text, &QPlainTextEdit::cursorPositionChanged, this, &GapTextEditor::showGapAtCursor);
    setFocusProxy(m_text);
    reload();
}

void GapTextEditor::reload()
{
    const EditedCourse::MaterialFile &text = m_course.materialFile(m_textPath, FormatName::GapText);
    const EditedCourse::MaterialFile &answers = m_course.materialFile(m_answersPath, FormatName::Key);
    // With the box's signals on, setPlainText() would run takeText(), which would write the
    // documents back and emit edited() without the author typing. The blocker silences the
    // cursor's signal too, so showGapAtCursor() is called by hand below.
    const QSignalBlocker quiet(m_text);
    m_text->setPlainText(bracketedGaps(text.document, answers.document));
    m_text->setReadOnly(!text.readOnly.isEmpty() || !answers.readOnly.isEmpty());
    showGapAtCursor();
}

void GapTextEditor::takeText()
{
    BracketFault fault;
    const auto files = unbracketGaps(m_text->toPlainText(), &fault);
    if (!files) {
        m_typingFault = files.error();
        markTypingFault(fault.line, fault.position);
        m_status->setText(m_typingFault);
        m_status->setStyleSheet(QStringLiteral("color: #a00000;"));
        return;
    }
    m_typingFault.clear();
    m_text->setExtraSelections({});
    // Both documents are filled before the first materialChanged(), so that the text and its
    // answers match by the time a change is told.
    m_course.materialFile(m_textPath, FormatName::GapText).document.setItems(files.value().paragraphs);
    m_course.materialFile(m_answersPath, FormatName::Key).document.setItems(files.value().answers);
    m_course.materialChanged(m_textPath);
    m_course.materialChanged(m_answersPath);
    showGapAtCursor();
    emit edited();
}

void GapTextEditor::markTypingFault(int line, int position)
{
    // The line is a block number, counted from 0. An extra selection only paints over the text, so
    // it does not fire textChanged.
    QTextCursor cursor(m_text->document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, position);
    cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
    QTextEdit::ExtraSelection wrong;
    wrong.cursor = cursor;
    wrong.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    wrong.format.setUnderlineColor(Qt::red);
    wrong.format.setBackground(QColor(255, 214, 214));
    m_text->setExtraSelections({wrong});
}

void GapTextEditor::showGapAtCursor()
{
    // The gap whose brackets hold the cursor: its answers, split as they are written out.
    const QTextCursor cursor = m_text->textCursor();
    const QString line = cursor.block().text();
    const int at = cursor.positionInBlock();
    // In "I [get|wake] up" with the cursor at 5, the search back from 4 finds "[" at 2 and the
    // search on from 5 finds "]" at 11. Between two gaps, as at 4 in "[a] x [b]", the piece "[a] x
    // [b" holds two opening brackets and is refused. The max() keeps a cursor at 0 from passing
    // -1, which Qt takes as the last character.
    const int open = static_cast<int>(line.lastIndexOf(u'[', std::max(at - 1, 0)));
    const int close = static_cast<int>(line.indexOf(u']', at));
    if (open < 0 || close < 0 || line.mid(open, close - open).count(u'[') != 1) {
        m_answers->setText(QStringLiteral("Поставьте курсор в скобки пропуска, чтобы увидеть, какие ответы он принимает."));
        return;
    }
    // The gap is split as a text of its own, so its answers come first; if that fails, the view
    // gets an empty list.
    const auto gap = unbracketGaps(line.mid(open, close - open + 1));
    m_answers->showKey(gap && !gap.value().answers.empty() ? gap.value().answers.front() : QStringList());
}

void GapTextEditor::showFaults(const std::vector<MaterialFault> &faults)
{
    // The files still hold the last text that could be split, so the check's faults do not belong
    // to what is on the screen.
    if (!m_typingFault.isEmpty())
        return;
    QStringList messages;
    for (const MaterialFault &fault : faults) {
        if (faultIn(fault, m_textPath) || faultIn(fault, m_answersPath))
            messages << fault.message;
    }
    m_status->setText(messages.join(u'\n'));
    m_status->setStyleSheet(messages.isEmpty() ? QString() : QStringLiteral("color: #a00000;"));
}

bool GapTextEditor::reveal(const QString &coursePath, int line, int)
{
    const bool inText = faultIn({coursePath, 0, -1, {}}, m_textPath);
    if (!inText && !faultIn({coursePath, 0, -1, {}}, m_answersPath))
        return false;
    if (inText) {
        const int paragraph = m_course.materialFile(m_textPath, FormatName::GapText).document.itemAtLine(line);
        if (paragraph >= 0)
            m_text->setTextCursor(QTextCursor(m_text->document()->findBlockByNumber(paragraph)));
    }
    m_text->setFocus();
    return true;
}
