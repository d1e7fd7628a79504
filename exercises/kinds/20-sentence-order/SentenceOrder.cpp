/*
 * Deals the words of each sentence in a scrambled order and lets the pupil put them back. The
 * constructor deals all sentences at once into m_orders; showItem lays the stored order of one
 * sentence out in the single WordTiles row, and tileMoved copies the row back after a move.
 * Because of that round trip a sentence keeps its arrangement while others are on show.
 * checkedItems judges the stored orders, not the widget, so each move has to reach m_orders first.
 */
#include "SentenceOrder.h"

#include "ExerciseShuffle.h"
#include "ExerciseStyle.h"
#include "WordTiles.h"

#include <QLabel>
#include <QVBoxLayout>

// The base class is initialised before any member, so it can still count the sentences in the
// parameter before m_exercise takes them over. m_moved is sized from m_exercise and therefore
// relies on being declared after it.
SentenceOrder::SentenceOrder(const DrillContext &context, SentenceExercise exercise, int passThreshold)
    : PagedExercise(context, passThreshold, static_cast<int>(exercise.sentences.size()),
                    QStringLiteral("Предложение %1 из %2")),
      m_exercise(std::move(exercise)),
      m_moved(m_exercise.sentences.size(), false)
{
    ExerciseShuffle shuffle;
    for (const ScrambledSentence &sentence : m_exercise.sentences) {
        QStringList dealt;
        // The shuffle yields indices, not words, and each index picks its tile. One list is pushed
        // for every sentence, so m_orders, m_moved and the sentences share the same index.
        for (int index : shuffle.scrambled(sentence.words))
            dealt << sentence.tiles[index];
        m_orders.push_back(dealt);
    }

    m_hint = new QLabel(itemArea());
    m_hint->setObjectName(QStringLiteral("SentenceHint"));
    m_hint->setFont(exerciseStyle::textFont(20, true));
    m_hint->setWordWrap(true);
    exerciseStyle::setInk(m_hint, exerciseStyle::ink());
    m_words = new WordTiles(WordTiles::Mode::Arrange, itemArea());
    m_words->setObjectName(QStringLiteral("SentenceWords"));
    auto *howTo = new QLabel(QStringLiteral("Перетащите слово мышью на нужное место. С клавиатуры: выберите слово "
                                            "стрелками, нажмите пробел, передвиньте его стрелками и нажмите "
                                            "пробел ещё раз."),
                             itemArea());
    howTo->setFont(exerciseStyle::textFont(14));
    howTo->setWordWrap(true);
    exerciseStyle::setInk(howTo, exerciseStyle::softInk());

    auto *layout = new QVBoxLayout(itemArea());
    layout->setContentsMargins(20, 12, 20, 4);
    layout->setSpacing(10);
    layout->addWidget(m_hint);
    layout->addSpacing(10);
    layout->addWidget(m_words);
    layout->addWidget(howTo);
    layout->addStretch();
    setFocusProxy(m_words);

    connect(m_words, &WordTiles::tileMoved, this, &SentenceOrder::tileMoved);
    // Comes last, when the orders, the widgets and the connection that showItem and tileMoved rely
    // on are in place.
    start();
}

QString SentenceOrder::task() const
{
    return QStringLiteral("Расставьте слова в предложениях по порядку и нажмите «Проверить».");
}

QString SentenceOrder::help() const
{
    return QStringLiteral("Слова предложения перепутаны. Перетащите мышью каждое слово на его место: слово "
                          "встанет туда, где светится жёлтая черта.\n"
                          "С клавиатуры: выберите слово стрелками ← →, нажмите пробел или Enter — слово "
                          "поднимется; двигайте его стрелками и нажмите пробел ещё раз, чтобы поставить. "
                          "Ctrl+← и Ctrl+→ сдвигают слово сразу.\n"
                          "Следующее предложение — кнопка «Вперёд» или Page Down, предыдущее — «Назад» или "
                          "Page Up. Когда расставите слова во всех предложениях, нажмите «Проверить».");
}

void SentenceOrder::showItem(int index)
{
    const ScrambledSentence &sentence = m_exercise.sentences[static_cast<std::size_t>(index)];
    m_hint->setText(sentence.hint);
    // A sentence without a hint hides the label, so that no blank line is left above the words.
    m_hint->setVisible(!sentence.hint.isEmpty());
    m_words->setWords(m_orders[static_cast<std::size_t>(index)]);
    m_words->setEndMark(sentence.endMark);
    m_words->setFocusedTile(0);
    m_words->setFocus(Qt::OtherFocusReason);
}

void SentenceOrder::tileMoved(int, int)
{
    const auto index = static_cast<std::size_t>(currentItem());
    // The whole row is read back instead of applying the two positions, so the stored order cannot
    // drift from what is shown. m_moved stays true even if the pupil drags the word back to where
    // it was.
    m_orders[index] = m_words->words();
    m_moved[index] = true;
    itemAnswered(false);
}

bool SentenceOrder::isAnswered(int index) const
{
    return m_moved[static_cast<std::size_t>(index)];
}

std::vector<CheckedItem> SentenceOrder::checkedItems() const
{
    std::vector<CheckedItem> items;
    for (std::size_t i = 0; i < m_exercise.sentences.size(); ++i) {
        const ScrambledSentence &sentence = m_exercise.sentences[i];
        // The hint names the sentence in the results; without one its number does, counted from 1,
        // so index 1 gives "Предложение 2".
        const QString question = sentence.hint.isEmpty()
                                     ? QStringLiteral("Предложение %1").arg(i + 1)
                                     : sentence.hint;
        // Rightness depends on the order alone, whether or not a word was moved. An unmoved wrong
        // order gets a null answer, a moved wrong order is written out as it stands.
        const bool right = sentence.isRightOrder(m_orders[i]);
        // A sentence left as it was dealt was not answered.
        const QString answer = m_moved[i] || right ? sentence.written(m_orders[i]) : QString();
        items.push_back({question, answer, sentence.sentence(), right, sentence.soundPath});
    }
    return items;
}

ExerciseContent *SentenceOrder::build(const DrillContext &context, LoadedMaterial material)
{
    // Only the sentences are moved out of the material; the settings stay intact, so the order in
    // which the arguments are evaluated does not matter.
    return new SentenceOrder(context, std::move(material.sentences), material.settings.value(SettingName::PassThreshold));
}
