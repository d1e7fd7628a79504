/*
 * Shows Russian sentences one at a time, collects a typed translation for each and marks them
 * against the key that came with the exercise. Every edit goes through answerEdited into
 * m_answers, at the index of the sentence in m_exercise.items. showItem fills the page from both
 * when a sentence opens, and checkedItems pairs them again for marking. The widgets are made once
 * and reused for all sentences, so showItem must set everything that differs between them.
 */
#include "SentenceTranslation.h"

#include "AnswerField.h"
#include "ExerciseStyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The item count is read for the base before exercise is moved from, as bases are built ahead of
// members. m_answers takes its size from m_exercise, so m_exercise has to stay declared before it.
SentenceTranslation::SentenceTranslation(const DrillContext &context, TranslationExercise exercise, int passThreshold)
    : PagedExercise(context, passThreshold, static_cast<int>(exercise.items.size()),
                    QStringLiteral("Предложение %1 из %2")),
      m_exercise(std::move(exercise)),
      m_answers(m_exercise.items.size())
{
    auto *prompt = new QLabel(QStringLiteral("Переведите на английский язык:"), itemArea());
    prompt->setFont(exerciseStyle::textFont(16));
    exerciseStyle::setInk(prompt, exerciseStyle::softInk());
    m_sentence = new QLabel(itemArea());
    m_sentence->setObjectName(QStringLiteral("RussianSentence"));
    m_sentence->setFont(exerciseStyle::textFont(24, true));
    m_sentence->setWordWrap(true);
    exerciseStyle::setInk(m_sentence, exerciseStyle::ink());
    m_hint = new QLabel(itemArea());
    m_hint->setObjectName(QStringLiteral("TranslationHint"));
    m_hint->setFont(exerciseStyle::textFont(16));
    m_hint->setWordWrap(true);
    exerciseStyle::setInk(m_hint, exerciseStyle::accent());
    m_answer = new AnswerField(itemArea(), 22);
    m_answer->setObjectName(QStringLiteral("TranslationAnswer"));
    auto *enter = new QLabel(QStringLiteral("Напишите перевод и нажмите Enter — откроется следующее предложение."),
                             itemArea());
    enter->setFont(exerciseStyle::textFont(15));
    exerciseStyle::setInk(enter, exerciseStyle::softInk());
    // The limit is asked of the field, so m_answer must already exist here.
    m_tooLong = new QLabel(QStringLiteral("Ответ слишком длинный: в поле помещается не больше %1 знаков.")
                               .arg(m_answer->maxLength()),
                           itemArea());
    m_tooLong->setObjectName(QStringLiteral("AnswerTooLong"));
    exerciseStyle::setInk(m_tooLong, QColor(0xC6, 0x28, 0x28));
    m_tooLong->hide();

    auto *layout = new QVBoxLayout(itemArea());
    layout->setContentsMargins(30, 20, 30, 10);
    layout->setSpacing(10);
    layout->addWidget(prompt);
    layout->addWidget(m_sentence);
    layout->addWidget(m_hint);
    layout->addSpacing(16);
    layout->addWidget(m_answer);
    layout->addWidget(enter);
    layout->addWidget(m_tooLong);
    layout->addStretch();
    // Focus given to the exercise as a whole lands in the field, and the pupil can type at once.
    setFocusProxy(m_answer);

    connect(m_answer, &QLineEdit::textEdited, this, &SentenceTranslation::answerEdited);
    connect(m_answer, &QLineEdit::returnPressed, this, [this] {
        // An answer in Russian letters stays for the pupil to type again on the English layout.
        if (!m_answer->asksForEnglishLayout())
            itemAnswered(isAnswered(currentItem()));
    });
    // Kept at the end: showItem needs the labels and the field made above.
    start();
}

QString SentenceTranslation::task() const
{
    return QStringLiteral("Переведите предложения на английский язык и нажмите «Проверить».");
}

QString SentenceTranslation::help() const
{
    return QStringLiteral("Прочитайте предложение по-русски и напишите его по-английски в поле ниже. "
                          "Enter — следующее предложение; вернуться к предыдущему можно кнопкой «Назад» или "
                          "клавишей Page Up, перейти дальше — кнопкой «Вперёд» или Page Down.\n"
                          "Большие и маленькие буквы, лишние пробелы, точка в конце и краткие формы "
                          "(don't — do not, I'm — I am), числа цифрами или словами (11 — eleven) и "
                          "американское написание (color — colour) ошибкой не считаются. Если ответ набран "
                          "русскими буквами, под полем появится просьба включить английскую раскладку.\n"
                          "Когда переведёте все предложения, нажмите «Проверить»: вы увидите оценку, "
                          "свои ошибки и верные ответы.");
}

// The hint label is hidden when a sentence has no hint, so it leaves no gap and nothing of the
// sentence before. Whether English is expected is set per sentence, from its key. Restoring the
// answer does not emit textEdited, so the length warning is refreshed by hand.
void SentenceTranslation::showItem(int index)
{
    const TranslationItem &item = m_exercise.items[static_cast<std::size_t>(index)];
    m_sentence->setText(item.russian);
    m_hint->setText(item.hint.isEmpty() ? QString() : QStringLiteral("Подсказка: %1").arg(item.hint));
    m_hint->setVisible(!item.hint.isEmpty());
    m_answer->setEnglishExpected(item.key.isEnglish());
    m_answer->setText(m_answers[static_cast<std::size_t>(index)]);
    m_tooLong->setVisible(m_answer->text().size() >= m_answer->maxLength());
    m_answer->setFocus(Qt::OtherFocusReason);
}

// An answer of spaces only counts as not given.
bool SentenceTranslation::isAnswered(int index) const
{
    return !m_answers[static_cast<std::size_t>(index)].trimmed().isEmpty();
}

// Saves the text as it is typed, not on Enter, so turning the page early keeps it. The warning
// appears once the field is full, as no further characters fit. The false tells the base that this
// is only an edit; Enter passes true if the answer is not blank.
void SentenceTranslation::answerEdited(const QString &text)
{
    m_answers[static_cast<std::size_t>(currentItem())] = text;
    m_tooLong->setVisible(text.size() >= m_answer->maxLength());
    itemAnswered(false);
}

// Every sentence gets an item, in the exercise's order, even when its answer is blank.
std::vector<CheckedItem> SentenceTranslation::checkedItems() const
{
    std::vector<CheckedItem> items;
    for (std::size_t i = 0; i < m_exercise.items.size(); ++i) {
        const TranslationItem &item = m_exercise.items[i];
        items.push_back(checkedTypedAnswer(item.russian, m_answers[i], item.key));
        items.back().accepted = item.key.rightAnswers();
        // The compact form is passed on only where it differs from the full list of right answers;
        // otherwise it would say the same thing twice.
        if (item.key.compactForm() != item.key.rightAnswers())
            items.back().compactKey = item.key.compactForm();
    }
    return items;
}

// Moves out only the translation, so the settings are still whole when the pass threshold is read,
// whichever argument is evaluated first.
ExerciseContent *SentenceTranslation::build(const DrillContext &context, LoadedMaterial material)
{
    return new SentenceTranslation(context, std::move(material.translation),
                                   material.settings.value(SettingName::PassThreshold));
}
