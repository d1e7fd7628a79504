/*
 * Shows a text as a list of phrases and plays them singly or in one run, with translations that
 * can be opened per phrase. Row numbers in the list equal indexes in m_phrases, and the methods
 * rely on that. A run is a loop through signals: playNextOfWholeText() starts a sound,
 * onSoundEnded() receives its end and goes on to the next row, directly or after a pause.
 * Selecting another row by hand breaks the run. Reaching the last row or the end of the scroll
 * range sets a flag that stays set and decides the result.
 */
#include "TextReading.h"

#include "ExerciseStyle.h"
#include "PhraseDelegate.h"
#include "SoundPlayer.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Kind 2 has no constant: it is what remains when neither of these matches, with translations
// closed and no pause between phrases.
constexpr int ReadAloudKind = 3;
constexpr int ParallelTextKind = 4;
// After a phrase, the pupil's turn lasts as long as the phrase and a little more.
constexpr std::chrono::milliseconds RepeatMargin{1200};

const QString PlayWholeText = QStringLiteral("Весь текст");
const QString StopWholeText = QStringLiteral("Остановить");

} // namespace

TextReading::TextReading(std::vector<Phrase> phrases, std::uint8_t kind, platform::SoundPlayer &sound, QWidget *parent)
    : ExerciseContent(parent), m_phrases(std::move(phrases)), m_kind(kind), m_sound(sound)
{
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("PhraseProgress"));
    m_progress->setFont(exerciseStyle::textFont(15, true));
    exerciseStyle::setInk(m_progress, exerciseStyle::accent());

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("PhraseList"));
    exerciseStyle::dressList(m_list);
    m_list->setWordWrap(true);
    // Lays the rows out again when the list is resized, because wrapped phrases need a different
    // height at a different width.
    m_list->setResizeMode(QListView::Adjust);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_delegate = new PhraseDelegate(m_list);
    m_list->setItemDelegate(m_delegate);
    // One item is added per phrase, in order, silent phrases included, so a row can be used as an
    // index into m_phrases without any mapping.
    for (const Phrase &phrase : m_phrases) {
        auto *item = new QListWidgetItem(phrase.english, m_list);
        item->setData(PhraseDelegate::TranslationRole, phrase.russian);
        // The shown state lives in the item itself. The button and the arrow keys read and write
        // this role, so there is no second copy to keep in step.
        item->setData(PhraseDelegate::TranslationShownRole, m_kind == ParallelTextKind);
    }
    // The filter sees keys before the list does, which lets Enter, Space and the side arrows act
    // as commands while Up and Down still move the selection.
    m_list->installEventFilter(this);

    m_playPhrase = exerciseStyle::makePanelButton(QStringLiteral("Послушать фразу"), QStringLiteral("DrillPlay"), this);
    m_translation = exerciseStyle::makePanelButton(QStringLiteral("Перевод"), QStringLiteral("DrillTranslate"), this);
    m_wholeText = exerciseStyle::makePanelButton(PlayWholeText, QStringLiteral("DrillPlay"), this);
    m_playPhrase->setObjectName(QStringLiteral("PlayPhrase"));
    m_translation->setObjectName(QStringLiteral("Translation"));
    m_wholeText->setObjectName(QStringLiteral("WholeText"));
    for (QPushButton *button : {m_playPhrase, m_translation, m_wholeText})
        button->setMinimumHeight(34);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_playPhrase);
    buttons->addWidget(m_translation);
    buttons->addStretch();
    buttons->addWidget(m_wholeText);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->addWidget(m_progress);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    setFocusProxy(m_list);

    // One timeout per phrase. A repeating timer would fire again during the next phrase and push
    // the run ahead of its sound.
    m_repeatPause.setSingleShot(true);
    // By the time the pause ends m_soundingRow is already -1, so the position comes from the
    // current row. That row is still the phrase just played, because a move by the pupil during
    // the pause stops this timer.
    connect(&m_repeatPause, &QTimer::timeout, this, [this] { playNextOfWholeText(m_list->currentRow() + 1); });
    connect(m_list, &QListWidget::currentRowChanged, this, &TextReading::onCurrentRowChanged);
    // Scrolled to its end, the text's last phrase is in sight: read as far as by the keys.
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        const QScrollBar *bar = m_list->verticalScrollBar();
        // A text that fits the view has a maximum of 0, and without the first test a value of 0
        // would count as its end. Such a text is finished by selecting its last phrase instead.
        if (bar->maximum() > 0 && value >= bar->maximum())
            markEndReached();
    });
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { playPhrase(m_list->row(item)); });
    connect(m_playPhrase, &QPushButton::clicked, this, [this] { playPhrase(m_list->currentRow()); });
    connect(m_translation, &QPushButton::clicked, this, [this] {
        if (const QListWidgetItem *item = m_list->currentItem())
            setTranslationShown(m_list->currentRow(), !item->data(PhraseDelegate::TranslationShownRole).toBool());
    });
    connect(m_wholeText, &QPushButton::clicked, this, &TextReading::toggleWholeText);
    connect(&m_sound, &platform::SoundPlayer::finished, this, &TextReading::onSoundEnded);
    // A sound that cannot be played ends the run as well, since the run advances on finished
    // sounds and the button would otherwise go on offering to stop it.
    connect(&m_sound, &platform::SoundPlayer::failed, this, [this] {
        stopWholeText();
        setSounding(-1);
    });

    // Comes after the connections so that onCurrentRowChanged() fills in the label and buttons for
    // the first phrase. A text of one phrase counts as read to the end at this point, its first
    // row being its last.
    m_list->setCurrentRow(0);
}

QString TextReading::task() const
{
    switch (m_kind) {
    case ReadAloudKind: return QStringLiteral("Слушайте текст и читайте вслух каждую фразу вслед за диктором.");
    case ParallelTextKind: return QStringLiteral("Прочитайте текст с переводом и послушайте, как звучит каждая фраза.");
    default: return QStringLiteral("Послушайте текст по фразам и узнайте перевод каждой фразы.");
    }
}

QString TextReading::help() const
{
    QString wholeText = QStringLiteral("Кнопка «Весь текст» читает текст целиком, от первой фразы до последней.");
    if (m_kind == ReadAloudKind)
        wholeText += QStringLiteral(" После каждой фразы диктор ждёт: повторите фразу вслух.");
    return QStringLiteral("Щёлкните фразу или выберите её клавишами ↑ и ↓ и нажмите Enter или пробел — "
                          "вы услышите, как она звучит.\n"
                          "Перевод фразы открывает кнопка «Перевод» или клавиша →, закрывает клавиша ←.\n")
           + wholeText
           + QStringLiteral("\nДочитайте текст до последней фразы и нажмите «Далее». Tab переходит к кнопкам.");
}

QString TextReading::workLeft() const
{
    return m_reachedEnd ? QString() : QStringLiteral("Осталось дочитать текст до последней фразы.");
}

std::optional<DrillResult> TextReading::result() const
{
    // Depends only on having reached the end; neither playing the sounds nor opening the
    // translations is required.
    return DrillResult{m_reachedEnd ? KindResViewed : KindResInstructionOnly, 0};
}

bool TextReading::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return ExerciseContent::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keys on the numeric pad carry KeypadModifier, so it is let through for the pad's Enter.
    // Combinations with Ctrl, Shift or Alt are left to the list.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        playPhrase(m_list->currentRow());
        return true;
    // Right opens and Left closes, unlike the button, which toggles. Pressing the same arrow twice
    // therefore changes nothing the second time.
    case Qt::Key_Right:
        setTranslationShown(m_list->currentRow(), true);
        return true;
    case Qt::Key_Left:
        setTranslationShown(m_list->currentRow(), false);
        return true;
    default:
        return false;
    }
}

// Plays one phrase on request. The range check covers a current row of -1, when nothing is
// selected.
void TextReading::playPhrase(int row)
{
    if (row < 0 || row >= static_cast<int>(m_phrases.size()))
        return;
    // The run must end before the new sound starts; otherwise the end of this phrase would be
    // taken as a step of the run and the next phrase would follow.
    stopWholeText();
    if (m_phrases[static_cast<std::size_t>(row)].soundPath.isEmpty())
        return;
    setSounding(row);
    m_sound.play(m_phrases[static_cast<std::size_t>(row)].soundPath);
}

void TextReading::toggleWholeText()
{
    if (m_playingWholeText) {
        stopWholeText();
        m_sound.stop();
        setSounding(-1);
        return;
    }
    // Set before the first step, because playNextOfWholeText() updates the button from this flag
    // and onSoundEnded() continues only while it is set. The run starts from the first phrase,
    // wherever the selection stands.
    m_playingWholeText = true;
    playNextOfWholeText(0);
}

// Plays the first phrase with a sound at or after the given row, or ends the run if there is none.
// If row 1 is silent, the call with 1 that follows row 0 selects and plays row 2.
void TextReading::playNextOfWholeText(int from)
{
    int row = from;
    while (row < static_cast<int>(m_phrases.size()) && m_phrases[static_cast<std::size_t>(row)].soundPath.isEmpty())
        ++row;
    if (row >= static_cast<int>(m_phrases.size())) {
        stopWholeText();
        setSounding(-1);
        return;
    }
    // The list emits currentRowChanged from inside setCurrentRow(). The flag tells
    // onCurrentRowChanged() that the run made this move; without it the run would stop itself at
    // its second phrase.
    m_movedBySound = true;
    m_list->setCurrentRow(row);
    m_movedBySound = false;
    setSounding(row);
    m_sound.play(m_phrases[static_cast<std::size_t>(row)].soundPath);
    // Needed even though a row change also updates the controls: when the run starts on a row that
    // is already current, no change is signalled and the button would keep its old text.
    updateControls();
}

void TextReading::onSoundEnded()
{
    // Copied first because setSounding(-1) overwrites the member. A negative row means the end of
    // a sound this view had not marked, and it must not advance the run.
    const int row = m_soundingRow;
    setSounding(-1);
    if (!m_playingWholeText || row < 0)
        return;
    if (m_kind == ReadAloudKind) {
        // The pupil's turn is the phrase's own length plus the margin: a phrase of 2000 ms leaves
        // 3200 ms. The last phrase gets its turn too, and the run closes after it.
        m_repeatPause.start(m_phrases[static_cast<std::size_t>(row)].soundInfo.length() + RepeatMargin);
        // Stays in place of the phrase counter until updateControls() next writes the label.
        m_progress->setText(QStringLiteral("Повторите фразу вслух…"));
        return;
    }
    playNextOfWholeText(row + 1);
}

// Ends the run and any waiting pause but leaves the player alone. Callers that need silence stop
// the sound themselves, while playPhrase() goes on to start another one.
void TextReading::stopWholeText()
{
    if (!m_playingWholeText)
        return;
    m_playingWholeText = false;
    m_repeatPause.stop();
    updateControls();
}

void TextReading::onCurrentRowChanged(int row)
{
    // Holds for moves by keys, mouse and the run alike, since they all change the current row.
    if (row == static_cast<int>(m_phrases.size()) - 1)
        markEndReached();
    if (!m_movedBySound && m_playingWholeText) {
        // The pupil took over: the whole text stops where they are.
        stopWholeText();
        m_sound.stop();
        setSounding(-1);
    }
    updateControls();
}

void TextReading::markEndReached()
{
    // Sets the flag and tests its former value in one step, so workLeftChanged is emitted once
    // however often the end is reached again. The flag is never cleared.
    if (std::exchange(m_reachedEnd, true))
        return;
    updateControls();
    emit workLeftChanged();
}

void TextReading::setTranslationShown(int row, bool shown)
{
    if (row < 0)
        return;
    QListWidgetItem *item = m_list->item(row);
    if (item->data(PhraseDelegate::TranslationShownRole).toBool() == shown)
        return;
    item->setData(PhraseDelegate::TranslationShownRole, shown);
    // Opening or closing a translation alters the height of the row, so the delegate is told first
    // and the scrolling that brings the row into view comes after.
    m_delegate->heightChanged(m_list->model()->index(row, 0));
    m_list->scrollToItem(item);
    updateControls();
}

// Moves the mark of the sounding phrase, with -1 for none. The old row is cleared before the new
// one is set, so at most one row is marked, and passing the same row again leaves it marked.
void TextReading::setSounding(int row)
{
    if (m_soundingRow >= 0)
        m_list->item(m_soundingRow)->setData(PhraseDelegate::SoundingRole, false);
    m_soundingRow = row;
    if (row >= 0)
        m_list->item(row)->setData(PhraseDelegate::SoundingRole, true);
}

// Derives the label and buttons afresh from the current row and the flags, so it can be called
// after any change without regard to what changed.
void TextReading::updateControls()
{
    const int row = m_list->currentRow();
    const int count = static_cast<int>(m_phrases.size());
    // Rows count from 0 and the label from 1: row 4 of 12 phrases reads as 5 out of 12.
    QString progress = QStringLiteral("Фраза %1 из %2").arg(row + 1).arg(count);
    if (m_reachedEnd)
        progress += QStringLiteral(" — вы дошли до конца текста!");
    m_progress->setText(progress);
    const bool hasSound = row >= 0 && !m_phrases[static_cast<std::size_t>(row)].soundPath.isEmpty();
    m_playPhrase->setEnabled(hasSound);
    const bool shown = row >= 0 && m_list->item(row)->data(PhraseDelegate::TranslationShownRole).toBool();
    m_translation->setText(shown ? QStringLiteral("Скрыть перевод") : QStringLiteral("Перевод"));
    m_wholeText->setText(m_playingWholeText ? StopWholeText : PlayWholeText);
    m_wholeText->setIcon(exerciseStyle::pictogram(m_playingWholeText ? QStringLiteral("DrillStop")
                                                                     : QStringLiteral("DrillPlay"),
                                                  exerciseStyle::accent()));
    // A text with no sounds at all disables the button, as a run would find nothing to play.
    const bool anySound = std::any_of(m_phrases.begin(), m_phrases.end(),
                                      [](const Phrase &phrase) { return !phrase.soundPath.isEmpty(); });
    m_wholeText->setEnabled(anySound);
}

ExerciseContent *TextReading::build(const DrillContext &context, LoadedMaterial material)
{
    return new TextReading(std::move(material.phrases), context.kind(), context.sound, context.contentArea);
}
