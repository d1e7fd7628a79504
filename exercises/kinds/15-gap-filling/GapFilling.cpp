/*
 * Lays a text out as a flow of word labels with an entry field in place of each gap, then collects
 * and marks what was typed. The constructor hands the paragraphs in order to addParagraph(), which
 * fills m_fields, m_rightAnswers and m_notes side by side, so one index means the same gap in
 * these three and in m_text.gaps. checkedItems() turns the fields into results in that order, and
 * showChecked() relies on it to put each result back beside its field. The right answers and notes
 * stand hidden in the text until then.
 */
#include "GapFilling.h"

#include "AnswerField.h"
#include "ExerciseStyle.h"
#include "FlowLayout.h"
#include "GapSentence.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int TextSize = 19;

QLabel *textLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(exerciseStyle::textFont(TextSize));
    label->setTextFormat(Qt::PlainText);
    exerciseStyle::setInk(label, exerciseStyle::ink());
    return label;
}

// Wide enough for the longest right answer, so the field gives away no more than that.
int fieldWidth(const AnswerKey &key, const QFont &font)
{
    // The 40 pixels leave room around the text, and the bounds rule at both ends: a widest answer
    // of 30 pixels gives 70 and is raised to 90, one of 120 gives 160, one of 580 gives 620 and is
    // cut to 600.
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &right : key.rightAnswers())
        widest = std::max(widest, metrics.horizontalAdvance(right));
    return std::clamp(widest + 40, 90, 600);
}

// The field grows with what is typed, from its least width up to its line's, so the whole
// answer stays in sight, also when it is checked, and so does what the field says beside it.
void fitToAnswer(QLineEdit *field, int least)
{
    const QMargins margins = field->textMargins();
    const int wanted =
        QFontMetrics(field->font()).horizontalAdvance(field->text()) + margins.left() + margins.right() + 22;
    const QWidget *line = field->parentWidget();
    // Until the line has been laid out it may be no wider than the field's least width, so 600
    // stands in for it. With a least width of 160 and a line of 500, a wanted 700 becomes 500 and
    // a wanted 120 becomes 160.
    const int room = line && line->contentsRect().width() > least ? line->contentsRect().width() : 600;
    // std::clamp needs an upper bound that is not below the lower one, hence the inner std::max.
    field->setFixedWidth(std::clamp(wanted, least, std::max(least, room)));
}

} // namespace

GapFilling::GapFilling(const DrillContext &context, GapText text, int passThreshold)
    : GradedExercise(context, passThreshold), m_text(std::move(text))
{
    auto *scroll = new QScrollArea(questionArea());
    scroll->setObjectName(QStringLiteral("GapTextScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The page takes the width of the visible area, so the words wrap inside it and only vertical
    // scrolling is needed.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *page = new QWidget(scroll);
    page->setObjectName(QStringLiteral("GapText"));
    auto *paragraphs = new QVBoxLayout(page);
    paragraphs->setContentsMargins(16, 10, 16, 10);
    paragraphs->setSpacing(14);
    for (const GapParagraph &paragraph : m_text.paragraphs)
        addParagraph(paragraph, page, paragraphs);
    paragraphs->addStretch();
    scroll->setWidget(page);
    exerciseStyle::dressScrollBars(scroll);
    // The text stands on the panel: neither the area nor the page fills its background.
    scroll->viewport()->setAutoFillBackground(false);
    // setWidget() switches the page's background filling on, so this has to come after it.
    page->setAutoFillBackground(false);

    auto *layout = new QVBoxLayout(questionArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        AnswerField *field = m_fields[i];
        // textEdited reports the pupil's own typing, not text set by the program.
        connect(field, &QLineEdit::textEdited, this, &GapFilling::answersChanged);
        // Enter goes on to the next gap, as Tab does; after the last one, to the window's buttons.
        connect(field, &QLineEdit::returnPressed, this, [this, i] {
            if (m_fields[i]->asksForEnglishLayout())
                return; // the answer in Russian letters stays for the pupil to type again
            // A line edit entered with the Tab reason selects its text, so typing there replaces
            // an earlier answer.
            if (i + 1 < m_fields.size())
                m_fields[i + 1]->setFocus(Qt::TabFocusReason);
            else
                focusNextChild();
        });
    }
    // The field that takes the keys is always in sight.
    connect(qApp, &QApplication::focusChanged, scroll, [scroll, page](QWidget *, QWidget *now) {
        // Focus changes of the whole application arrive here, so those outside the page are passed
        // over; now is null when no widget has the focus.
        if (now && page->isAncestorOf(now))
            scroll->ensureWidgetVisible(now, 20, 20);
    });
    // The text must have at least one gap, since front() of an empty vector is undefined;
    // showChecked() depends on this too.
    setFocusProxy(m_fields.front());
}

// The pieces are the text between gaps, so n pieces enclose n - 1 gaps. The pieces "She " and "
// home." give the label "She", a field with its hidden right answer, the label "home." and, after
// that, the field's hidden note.
void GapFilling::addParagraph(const GapParagraph &paragraph, QWidget *parent, QVBoxLayout *layout)
{
    auto *line = new QWidget(parent);
    auto *flow = new FlowLayout(line, 6, 10);
    // A note on an answer stands after the answer's sentence, not inside it.
    std::vector<QLabel *> notesDue;
    const auto placeNotesDue = [&] {
        for (QLabel *note : notesDue)
            flow->addWidget(note);
        notesDue.clear();
    };
    for (qsizetype piece = 0; piece < paragraph.pieces.size(); ++piece) {
        const QString &text = paragraph.pieces[piece];
        // Each word gets a label of its own so that the flow can break the line between words;
        // spaces only separate and make no label.
        for (qsizetype start = 0; start < text.size();) {
            if (text[start] == u' ') {
                ++start;
                continue;
            }
            qsizetype end = text.indexOf(u' ', start);
            if (end < 0)
                end = text.size();
            flow->addWidget(textLabel(text.sliced(start, end - start), line));
            // end is one past the word, so end - 1 is its last character.
            if (endsSentenceAt(text, end - 1))
                placeNotesDue();
            start = end;
        }
        // No gap follows the last piece; a paragraph of a single piece gets no field at all.
        if (piece + 1 == paragraph.pieces.size())
            break;
        // The number of fields made so far is the index of the next gap, counted through the whole
        // text. If the first paragraph made three, the second begins with gaps[3] and names its
        // field Gap4. The field must therefore join m_fields only after the names below are set.
        const Gap &gap = m_text.gaps[m_fields.size()];
        auto *field = new AnswerField(line, TextSize);
        field->setObjectName(QStringLiteral("Gap%1").arg(m_fields.size() + 1));
        const int least = fieldWidth(gap.key, field->font());
        field->setFixedWidth(least);
        field->setEnglishExpected(gap.key.isEnglish());
        // textChanged also follows text set by the program. The least width is captured by value
        // because it has to outlive this call.
        connect(field, &QLineEdit::textChanged, field, [field, least] { fitToAnswer(field, least); });
        flow->addWidget(field);
        auto *right = textLabel(QStringLiteral("→ %1").arg(gap.key.shownAnswer()), line);
        right->setObjectName(QStringLiteral("GapRight%1").arg(m_fields.size() + 1));
        exerciseStyle::setInk(right, exerciseStyle::right());
        QFont bold = right->font();
        bold.setBold(true);
        right->setFont(bold);
        right->hide();
        flow->addWidget(right);
        auto *note = textLabel(QString(), line);
        note->setObjectName(QStringLiteral("GapNote%1").arg(m_fields.size() + 1));
        note->setFont(bold);
        exerciseStyle::setInk(note, QColor(0xE6, 0x51, 0x00));
        note->hide();
        notesDue.push_back(note);
        // The three lists grow together; adding to one alone would shift answers or notes to
        // another gap.
        m_fields.push_back(field);
        m_rightAnswers.push_back(right);
        m_notes.push_back(note);
    }
    // Notes still waiting belong to a sentence whose end was not met in a word, as when a gap
    // closes the paragraph.
    placeNotesDue();
    layout->addWidget(line);
}

QString GapFilling::task() const
{
    return QStringLiteral("Вставьте пропущенные слова в текст и нажмите «Проверить».");
}

QString GapFilling::help() const
{
    return QStringLiteral("В тексте есть пропуски — пустые поля. Напишите в каждое поле подходящее английское "
                          "слово. К следующему пропуску переходят клавишей Tab или Enter, к предыдущему — "
                          "Shift+Tab; можно и щёлкнуть мышью по полю.\n"
                          "Большие и маленькие буквы, лишние пробелы, краткие формы (don't — do not) и числа "
                          "цифрами или словами ошибкой не считаются.\n"
                          "Заполните все пропуски и нажмите «Проверить»: верные ответы станут зелёными, "
                          "неверные — красными, а рядом с ними появится правильный ответ.");
}

bool GapFilling::anyAnswerGiven() const
{
    // A field holding only spaces counts as empty.
    return std::any_of(m_fields.begin(), m_fields.end(),
                       [](const QLineEdit *field) { return !field->text().trimmed().isEmpty(); });
}

std::vector<CheckedItem> GapFilling::checkedItems() const
{
    std::vector<CheckedItem> items;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const AnswerKey &key = m_text.gaps[i].key;
        const QString answer = m_fields[i]->text();
        // Blank fields get an item as well, so that the items keep the indices of the fields.
        items.push_back(checkedTypedAnswer(gapSentence(m_text, i), answer, key));
        items.back().accepted = key.rightAnswers();
        // The compact form is passed on only when it differs from the list of right answers.
        if (key.compactForm() != key.rightAnswers())
            items.back().compactKey = key.compactForm();
    }
    return items;
}

void GapFilling::showChecked(const std::vector<CheckedItem> &items)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        AnswerField *field = m_fields[i];
        field->setEnglishExpected(false);
        field->showVerdict(items[i].right ? AnswerField::Verdict::Right : AnswerField::Verdict::Wrong);
        field->setCursorPosition(0); // the answer from its start, should it be wider than the line
        QLabel *beside = m_rightAnswers[i];
        if (!items[i].right) {
            field->setToolTip(QStringLiteral("Верно: %1").arg(items[i].rightAnswer));
            // The label turns to rich text below, so the answer is escaped; otherwise a "<" in it
            // would be read as markup.
            QString text = QStringLiteral("→ %1").arg(items[i].rightAnswer.toHtmlEscaped());
            if (items[i].nearMiss)
                text += QStringLiteral(" <span style=\"color:#C62828; font-weight:normal;\">(у вас: %1)</span>")
                            .arg(markedAnswerHtml(items[i]));
            beside->setTextFormat(Qt::RichText);
            beside->setText(text);
            beside->show();
        } else if (!items[i].note.isEmpty()) {
            // Only a right answer's note appears in the text; a wrong answer's note goes to the
            // tooltip alone.
            m_notes[i]->setText(items[i].note);
            m_notes[i]->show();
        }
        // For a wrong answer the tooltip already names the right one, so the note is added on a
        // new line.
        if (!items[i].note.isEmpty())
            field->setToolTip(field->toolTip().isEmpty() ? items[i].note : field->toolTip() + u'\n' + items[i].note);
    }
    // When the focus was elsewhere, this also scrolls back to the first gap through the
    // focusChanged connection.
    m_fields.front()->setFocus(Qt::OtherFocusReason);
}

ExerciseContent *GapFilling::build(const DrillContext &context, LoadedMaterial material)
{
    // Only gapText is moved out of the material, so the settings can be read in the same call,
    // whichever argument is evaluated first.
    return new GapFilling(context, std::move(material.gapText), material.settings.value(SettingName::PassThreshold));
}
