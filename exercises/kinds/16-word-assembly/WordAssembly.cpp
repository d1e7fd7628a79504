/*
 * Lets the pupil rebuild sentences by moving word tiles between a pool of shuffled words and the
 * line being assembled. Each sentence has a Line in m_lines: its dealt order is fixed in the
 * constructor, while taken records the pupil's choices, so paging away and back loses nothing.
 * take(), giveBack() and clearLine() change only taken, after which showLine() rebuilds both rows
 * from it and itemAnswered() is called. checkedItems() reads the same state through takenWords().
 * The kind of exercise changes the wording and the hint, not the way a sentence is assembled.
 */
#include "WordAssembly.h"

#include "ExerciseStyle.h"
#include "WordTiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr std::uint8_t QuestionsKind = 17;
constexpr std::uint8_t StoryKind = 21;

// The places %1 and %2 stand for the sentence's number and the total. checkedItems() fills them
// itself to name a sentence that has no hint.
QString counting(std::uint8_t kind)
{
    switch (kind) {
    case QuestionsKind: return QStringLiteral("Вопрос %1 из %2");
    case StoryKind: return QStringLiteral("Предложение %1 из %2");
    default: return QStringLiteral("Реплика %1 из %2");
    }
}

} // namespace

// The base class is initialised before m_exercise, so the sentences are counted while the
// parameter still holds them; the move comes after.
WordAssembly::WordAssembly(const DrillContext &context, SentenceExercise exercise, int passThreshold)
    : PagedExercise(context, passThreshold, static_cast<int>(exercise.sentences.size()),
                    counting(context.kind())),
      m_exercise(std::move(exercise)),
      m_kind(context.kind())
{
    ExerciseShuffle shuffle;
    // The indices are dealt from words but later used on tiles, so these two lists of a sentence
    // must match entry for entry.
    for (const ScrambledSentence &sentence : m_exercise.sentences)
        m_lines.push_back({shuffle.scrambled(sentence.words), {}});

    m_hint = new QLabel(itemArea());
    m_hint->setObjectName(QStringLiteral("LineHint"));
    m_hint->setFont(exerciseStyle::textFont(20, true));
    m_hint->setWordWrap(true);
    exerciseStyle::setInk(m_hint, exerciseStyle::ink());
    auto *lineCaption = new QLabel(QStringLiteral("Ваш ответ:"), itemArea());
    auto *poolCaption = new QLabel(QStringLiteral("Слова:"), itemArea());
    for (QLabel *caption : {lineCaption, poolCaption}) {
        caption->setFont(exerciseStyle::textFont(15));
        exerciseStyle::setInk(caption, exerciseStyle::softInk());
    }
    m_line = new WordTiles(WordTiles::Mode::Pick, itemArea());
    m_line->setObjectName(QStringLiteral("AssembledWords"));
    m_line->setPlaceholder(QStringLiteral("Выбирайте слова внизу по порядку — они встанут сюда."));
    m_pool = new WordTiles(WordTiles::Mode::Pick, itemArea());
    m_pool->setObjectName(QStringLiteral("WordPool"));
    m_pool->setPlaceholder(QStringLiteral("Все слова на месте. Проверьте порядок и переходите дальше."));
    m_clear = exerciseStyle::makePanelButton(QStringLiteral("Собрать заново"), QStringLiteral("DrillBack"), itemArea());
    m_clear->setObjectName(QStringLiteral("ClearLine"));
    m_clear->setMinimumHeight(32);
    // It throws the line away at once, so it is the pointer's alone: the keys give the
    // words back one by one with Backspace.
    m_clear->setFocusPolicy(Qt::NoFocus);

    auto *clearRow = new QHBoxLayout;
    clearRow->addStretch();
    clearRow->addWidget(m_clear);
    auto *layout = new QVBoxLayout(itemArea());
    layout->setContentsMargins(20, 8, 20, 4);
    layout->setSpacing(6);
    layout->addWidget(m_hint);
    layout->addSpacing(6);
    layout->addWidget(lineCaption);
    layout->addWidget(m_line);
    layout->addSpacing(8);
    layout->addWidget(poolCaption);
    layout->addWidget(m_pool);
    layout->addLayout(clearRow);
    layout->addStretch();
    // The words below come first in the order of the Tab key.
    setTabOrder(m_pool, m_line);

    connect(m_pool, &WordTiles::tileChosen, this, &WordAssembly::take);
    connect(m_line, &WordTiles::tileChosen, this, &WordAssembly::giveBack);
    connect(m_clear, &QPushButton::clicked, this, &WordAssembly::clearLine);
    // start() stays last, once the widgets and m_lines that showItem() uses are in place.
    start();
}

QString WordAssembly::task() const
{
    switch (m_kind) {
    case QuestionsKind: return QStringLiteral("Составьте из слов вопросы к ответам и нажмите «Проверить».");
    case StoryKind: return QStringLiteral("Составьте из слов предложения рассказа и нажмите «Проверить».");
    default: return QStringLiteral("Составьте из слов реплики диалога и нажмите «Проверить».");
    }
}

QString WordAssembly::help() const
{
    return QStringLiteral("Внизу лежат слова предложения вперемешку. Выбирайте их по порядку: щёлкните по "
                          "слову мышью или выберите его стрелками ← → и нажмите пробел или Enter — слово "
                          "встанет в строку «Ваш ответ».\n"
                          "Слово, поставленное по ошибке, вернётся вниз, если щёлкнуть по нему в строке ответа "
                          "(или перейти туда клавишей Tab и нажать пробел). Клавиша Backspace возвращает "
                          "последнее слово, кнопка «Собрать заново» (мышью) — все слова.\n"
                          "Следующее предложение — кнопка «Вперёд» или Page Down, предыдущее — «Назад» или "
                          "Page Up. Когда соберёте все, нажмите «Проверить».");
}

QString WordAssembly::hintOf(const ScrambledSentence &sentence) const
{
    // An empty hint stays empty, without the prefix, because showItem() and checkedItems() test
    // for that.
    if (m_kind == QuestionsKind && !sentence.hint.isEmpty())
        return QStringLiteral("Ответ: %1").arg(sentence.hint);
    return sentence.hint;
}

QStringList WordAssembly::takenWords(std::size_t index) const
{
    const ScrambledSentence &sentence = m_exercise.sentences[index];
    const Line &line = m_lines[index];
    QStringList words;
    // Two steps lead from a choice to its word: with dealt {2, 0, 1} and taken {1, 2}, position 1
    // gives tiles[0] and position 2 gives tiles[1]. Keeping positions instead of words tells two
    // equal words in a sentence apart.
    for (int position : line.taken)
        words << sentence.tiles[line.dealt[static_cast<std::size_t>(position)]];
    return words;
}

void WordAssembly::showItem(int index)
{
    const QString hint = hintOf(m_exercise.sentences[static_cast<std::size_t>(index)]);
    m_hint->setText(hint);
    // A hidden label takes no room in the layout.
    m_hint->setVisible(!hint.isEmpty());
    m_pool->setFocusedTile(0);
    showLine();
    focusTheWords();
}

// The keys go to the words below while there are any, else to the line.
void WordAssembly::focusTheWords()
{
    (m_pool->words().isEmpty() ? static_cast<QWidget *>(m_line) : m_pool)->setFocus(Qt::OtherFocusReason);
}

void WordAssembly::keyPressEvent(QKeyEvent *event)
{
    // Backspace gives the last word taken back.
    if (event->key() == Qt::Key_Backspace && !isChecked()) {
        // With nothing taken the index is -1, which giveBack() turns away; the key is used up all
        // the same.
        giveBack(static_cast<int>(m_lines[static_cast<std::size_t>(currentItem())].taken.size()) - 1);
        return;
    }
    PagedExercise::keyPressEvent(event);
}

void WordAssembly::showLine()
{
    const std::size_t index = static_cast<std::size_t>(currentItem());
    const ScrambledSentence &sentence = m_exercise.sentences[index];
    const Line &line = m_lines[index];
    QStringList lying;
    // The pool is what dealt holds less what was taken, in dealt order: with dealt {2, 0, 1} and
    // taken {0}, tiles[0] and tiles[1] are left.
    for (std::size_t position = 0; position < line.dealt.size(); ++position) {
        if (std::find(line.taken.begin(), line.taken.end(), static_cast<int>(position)) == line.taken.end())
            lying << sentence.tiles[line.dealt[position]];
    }
    m_pool->setWords(lying);
    m_line->setWords(takenWords(index));
    // The end mark appears only when the pool is empty, so it also shows that the line is full.
    m_line->setEndMark(lying.isEmpty() ? sentence.endMark : QString());
    m_clear->setEnabled(!line.taken.empty());
    // Focus given to the exercise as a whole goes to the pool while it has words, otherwise to the
    // line.
    setFocusProxy(lying.isEmpty() ? static_cast<QWidget *>(m_line) : m_pool);
}

// The `poolTile`-th of the words still lying below goes to the end of the line.
void WordAssembly::take(int poolTile)
{
    Line &line = m_lines[static_cast<std::size_t>(currentItem())];
    // The pool shows only free positions, so its tile number is found by counting them. With dealt
    // {2, 0, 1}, taken {1} and poolTile 1, position 0 counts as 0, position 1 is skipped and
    // position 2 counts as 1, so 2 is added to taken. A number past the last free word adds
    // nothing.
    int lying = -1;
    for (std::size_t position = 0; position < line.dealt.size(); ++position) {
        if (std::find(line.taken.begin(), line.taken.end(), static_cast<int>(position)) != line.taken.end())
            continue;
        if (++lying == poolTile) {
            line.taken.push_back(static_cast<int>(position));
            break;
        }
    }
    showLine();
    // The last word has just left the pool, so the keys move to the line.
    if (m_pool->words().isEmpty())
        focusTheWords();
    itemAnswered(false);
}

void WordAssembly::giveBack(int lineTile)
{
    Line &line = m_lines[static_cast<std::size_t>(currentItem())];
    // Backspace on an empty line arrives here as -1.
    if (lineTile < 0 || lineTile >= static_cast<int>(line.taken.size()))
        return;
    // dealt is untouched, so the word returns to its old place in the pool, not to the end. Later
    // words in the line move up by one.
    line.taken.erase(line.taken.begin() + lineTile);
    showLine();
    // The line has nothing left to choose from, so the keys go back to the pool.
    if (line.taken.empty())
        focusTheWords();
    itemAnswered(false);
}

void WordAssembly::clearLine()
{
    m_lines[static_cast<std::size_t>(currentItem())].taken.clear();
    showLine();
    // This follows showLine(), when the pool holds all its words again.
    m_pool->setFocusedTile(0);
    focusTheWords();
    itemAnswered(false);
}

bool WordAssembly::isAnswered(int index) const
{
    const Line &line = m_lines[static_cast<std::size_t>(index)];
    // A sentence counts as answered only when its last word is placed, right or wrong; for
    // anyAnswerGiven() a single word is enough.
    return line.taken.size() == line.dealt.size();
}

bool WordAssembly::anyAnswerGiven() const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [](const Line &line) { return !line.taken.empty(); });
}

std::vector<CheckedItem> WordAssembly::checkedItems() const
{
    std::vector<CheckedItem> items;
    for (std::size_t i = 0; i < m_exercise.sentences.size(); ++i) {
        const ScrambledSentence &sentence = m_exercise.sentences[i];
        const QStringList taken = takenWords(i);
        // An unfinished line is checked too; written() is told whether the words are all there.
        const bool complete = taken.size() == sentence.words.size();
        QString question = hintOf(sentence);
        if (question.isEmpty())
            question = counting(m_kind).arg(i + 1).arg(m_exercise.sentences.size());
        // The values go in by position, so they must follow the order of the members of
        // CheckedItem.
        items.push_back({question, sentence.written(taken, complete), sentence.sentence(),
                         sentence.isRightOrder(taken), sentence.soundPath});
    }
    return items;
}

ExerciseContent *WordAssembly::build(const DrillContext &context, LoadedMaterial material)
{
    // Only the sentences are moved out of the material; its settings are still readable in the
    // same call.
    return new WordAssembly(context, std::move(material.sentences), material.settings.value(SettingName::PassThreshold));
}
