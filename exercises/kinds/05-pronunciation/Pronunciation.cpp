/*
 * Runs a drill in which the pupil hears a word, records it and hears both in turn. Selecting a row
 * ends a recording in progress, points the recording bar at that word and plays its model; a saved
 * take leads to the comparison. Models and takes are played through one SoundSequence, and its
 * report of a finished step marks a model as heard. List rows count from 0 while takes count from
 * 1, so calls on the recording and the bar use row + 1. Completion is worked out on request from
 * the takes present and the models heard.
 */
#include "Pronunciation.h"

#include "ExerciseStyle.h"
#include "MaterialText.h"
#include "RecordingBar.h"
#include "ShortStringText.h"
#include "SoundRecorder.h"
#include "SoundSequence.h"
#include "WordCardView.h"
#include "WorkLeft.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QIcon takeMark(bool present)
{
    if (present)
        return exerciseStyle::pictogram(QStringLiteral("DrillRecord"), QColor(0x3C, 0xB3, 0x4A));
    // The same room without a mark, so that the words stand in one column.
    QPixmap blank(20, 20);
    // A new QPixmap has undefined contents, so it must be filled before use. Its 20 by 20 size
    // matches the icon size set on the list.
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

} // namespace

// Members are initialised in the order the class declares them, so m_items is filled before
// m_modelHeard takes its size. That size must come from the member, because the parameter has been
// moved from by then.
Pronunciation::Pronunciation(std::vector<WordCard> items, const QString &materialFile, const QString &recordingFile,
                             const DrillContext &context)
    : ExerciseContent(context.contentArea), m_items(std::move(items)), m_materialFile(materialFile),
      m_recording(recordingFile), m_modelHeard(m_items.size(), false)
{
    m_sequence = new SoundSequence(context.sound, this);
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("PronunciationProgress"));
    m_progress->setFont(exerciseStyle::textFont(15, true));
    exerciseStyle::setInk(m_progress, exerciseStyle::accent());

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("PronunciationList"));
    m_list->setFont(exerciseStyle::textFont(17, true));
    m_list->setFixedWidth(230);
    m_list->setIconSize(QSize(20, 20));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list has a fixed width and no horizontal scroll bar, so a long word ends in an ellipsis.
    m_list->setTextElideMode(Qt::ElideRight);
    exerciseStyle::dressScrollBars(m_list);
    m_list->setStyleSheet(QStringLiteral("QListWidget { color: %1; border: 2px solid %2; border-radius: 10px; }"
                                         "QListWidget:focus { border: 3px solid %3; }"
                                         "QListWidget::item { padding: 4px; }"
                                         "QListWidget::item:selected { background: %4; color: %1; }")
                              .arg(exerciseStyle::ink().name(), exerciseStyle::highlight().name(),
                                   exerciseStyle::sun().name(), exerciseStyle::highlight().name()));
    for (const WordCard &item : m_items)
        new QListWidgetItem(item.word, m_list);
    // Lets Enter, Space and Right act as commands while the list has the focus; other keys still
    // reach the list.
    m_list->installEventFilter(this);

    m_card = new WordCardView(this);
    m_listen = exerciseStyle::makePanelButton(QStringLiteral("Образец"), QStringLiteral("DrillPlay"), this);
    m_listen->setObjectName(QStringLiteral("ListenToModel"));
    m_compare = exerciseStyle::makePanelButton(QStringLiteral("Образец и я"), QStringLiteral("DrillPlay"), this);
    m_compare->setObjectName(QStringLiteral("CompareTake"));
    for (QPushButton *button : {m_listen, m_compare})
        button->setMinimumSize(150, 34);
    m_bar = new RecordingBar(m_recording, context.recorder, this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_listen);
    buttons->addWidget(m_compare);
    buttons->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(m_card, 1);
    right->addLayout(buttons);
    right->addWidget(m_bar);
    auto *row = new QHBoxLayout;
    row->addWidget(m_list);
    row->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->addWidget(m_progress);
    layout->addLayout(row, 1);
    setFocusProxy(m_list);
    // The list, then the buttons in the order they are read, then the window's bar.
    setTabOrder(m_list, m_listen);
    setTabOrder(m_listen, m_compare);
    setTabOrder(m_compare, m_bar->button());

    connect(m_list, &QListWidget::currentRowChanged, this, &Pronunciation::onCurrentRowChanged);
    connect(m_listen, &QPushButton::clicked, this, &Pronunciation::listenToModel);
    connect(m_compare, &QPushButton::clicked, this, &Pronunciation::compare);
    connect(m_bar, &RecordingBar::takeSaved, this, &Pronunciation::onTakeSaved);
    // Recording can also be started from the bar's own button, which does not go through
    // toggleRecording(). Stopping here keeps the model from sounding into the microphone in that
    // case too.
    connect(m_bar, &RecordingBar::recordingStarted, m_sequence, &SoundSequence::stop);
    connect(m_bar, &RecordingBar::takeLost, this, &Pronunciation::updateControls);
    // A comparison plays the model and the take under the same tag, so the tag alone cannot tell
    // them apart. The path check lets only the model's step count: for row 3, hearing the
    // recording with tag 3 marks nothing.
    connect(m_sequence, &SoundSequence::stepPlayed, this, [this](const SoundSequence::Step &step) {
        if (step.tag < 0 || step.tag >= static_cast<int>(m_items.size())
            || step.hostPath != m_items[static_cast<std::size_t>(step.tag)].soundPath)
            return;
        m_modelHeard[static_cast<std::size_t>(step.tag)] = true;
        emit workLeftChanged();
    });
    // Losing the input changes what counts as done, from recording the words to hearing their
    // models, so the remaining work has to be read again.
    connect(&context.recorder, &platform::SoundRecorder::inputUnavailable, this, &Pronunciation::workLeftChanged);
    // Follows the connections so that the first word is set up by onCurrentRowChanged(), which
    // also plays its model as the exercise opens.
    m_list->setCurrentRow(0);
}

QString Pronunciation::task() const
{
    return QStringLiteral("Послушайте образец, запишите себя и сравните своё произношение с образцом.");
}

QString Pronunciation::help() const
{
    return QStringLiteral(
        "Выберите слово в списке клавишами ↑ и ↓ или мышью — вы услышите, как оно звучит. "
        "Enter или кнопка «Образец» повторяют образец.\n"
        "Пробел или кнопка «Записать» начинают запись: скажите слово в микрофон и нажмите пробел "
        "или «Остановить». Сразу после этого прозвучат образец и ваша запись.\n"
        "Клавиша → или кнопка «Образец и я» повторяют образец и вашу запись. Записанные слова "
        "отмечены в списке значком. Новая запись слова заменяет прежнюю, записи других слов сохраняются.\n"
        "Одна запись длится не больше минуты. Запишите каждое слово и нажмите «Далее».");
}

// Asks the recording afresh at each call, so a replaced or lost take is reflected without a
// counter to maintain. With takes 1 and 3 present among four words, it returns 2.
int Pronunciation::wordsWithoutTake() const
{
    int left = 0;
    for (int phrase = 1; phrase <= static_cast<int>(m_items.size()); ++phrase)
        left += !m_recording.take(phrase).has_value();
    return left;
}

int Pronunciation::modelsNotHeard() const
{
    return static_cast<int>(std::count(m_modelHeard.begin(), m_modelHeard.end(), false));
}

std::optional<DrillResult> Pronunciation::result() const
{
    // A full set of takes is enough even if some models were not played to the end. Hearing the
    // models counts only while the bar reports no input.
    const bool done = wordsWithoutTake() == 0 || (m_bar->inputMissing() && modelsNotHeard() == 0);
    return DrillResult{done ? KindResViewed : KindResInstructionOnly, 0};
}

std::vector<ExerciseContent::SpokenPhrase> Pronunciation::spokenPhrases() const
{
    std::vector<SpokenPhrase> phrases;
    for (const WordCard &item : m_items)
        phrases.push_back({item.word, item.soundPath});
    return phrases;
}

QString Pronunciation::workLeft() const
{
    // The tests follow the same order as result(), so the text and the outcome agree: complete
    // takes leave nothing to do, even with the input missing.
    if (wordsWithoutTake() == 0)
        return {};
    if (m_bar->inputMissing())
        return workLeftText(QStringLiteral("послушать"), modelsNotHeard(),
                            {QStringLiteral("слово"), QStringLiteral("слова"), QStringLiteral("слов")});
    return workLeftText(QStringLiteral("записать"), wordsWithoutTake(),
                        {QStringLiteral("слово"), QStringLiteral("слова"), QStringLiteral("слов")});
}

// Reports the material file only if a take was saved during this showing. Takes already in the
// recording from earlier do not set m_recorded.
std::optional<QString> Pronunciation::secondResultFile() const
{
    // The text whose words the takes are numbered by.
    return m_recorded ? std::optional<QString>(m_materialFile) : std::nullopt;
}

bool Pronunciation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return ExerciseContent::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // The pad's Enter carries KeypadModifier and is accepted; other modified keys go to the list
    // unchanged.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: listenToModel(); return true;
    case Qt::Key_Space: toggleRecording(); return true;
    case Qt::Key_Right: compare(); return true;
    default: return false;
    }
}

int Pronunciation::currentRow() const
{
    return m_list->currentRow();
}

void Pronunciation::onCurrentRowChanged(int row)
{
    if (row < 0)
        return;
    // A take of the word left behind is kept as it is when the pupil moves on.
    m_bar->stop();
    // Comes after stop(), so the recording in progress ends under the number of the word it was
    // made for.
    m_bar->setPhrase(row + 1);
    // The address stays valid for the life of this object, because m_items is not changed after
    // construction. Code that adds or removes words would have to set the card again.
    m_card->setCard(&m_items[static_cast<std::size_t>(row)]);
    // Relies on the stop() above, as listenToModel() does nothing while the bar is recording.
    listenToModel();
    updateControls();
}

void Pronunciation::listenToModel()
{
    const int row = currentRow();
    if (row < 0 || m_bar->isRecording())
        return;
    // The row travels as the tag, which is how the stepPlayed handler knows whose model was heard.
    // The range is left empty here, whereas a take needs one to be found within its file.
    m_sequence->play({{m_items[static_cast<std::size_t>(row)].soundPath, {}, row}});
}

// Plays the model and then the pupil's take, and does nothing if the word has no take yet. The
// takes share one file, so the second step names the part to play: a take with first frame 48000
// and 24000 frames starts at 48000 and runs for 24000.
void Pronunciation::compare()
{
    const int row = currentRow();
    const auto take = m_recording.take(row + 1);
    if (row < 0 || !take || m_bar->isRecording())
        return;
    m_sequence->play({{m_items[static_cast<std::size_t>(row)].soundPath, {}, row},
                      {m_recording.hostPath(), {take->firstFrame, take->frames}, row}});
}

void Pronunciation::toggleRecording()
{
    if (m_bar->isRecording()) {
        m_bar->stop();
        return;
    }
    // Silences the model before recording begins, so that it is not picked up along with the
    // pupil's voice.
    m_sequence->stop();
    m_bar->start();
}

void Pronunciation::onTakeSaved(int phrase)
{
    m_recorded = true;
    updateControls();
    // The attempt is heard right after the model while the word is still in the ear.
    if (phrase == currentRow() + 1)
        compare();
}

// Goes through the whole list rather than one row, so the marks and the count are right after a
// take is saved, replaced or lost, whichever word it belonged to.
void Pronunciation::updateControls()
{
    int recorded = 0;
    for (int row = 0; row < m_list->count(); ++row) {
        const bool present = m_recording.take(row + 1).has_value();
        recorded += present;
        m_list->item(row)->setIcon(takeMark(present));
    }
    emit workLeftChanged();
    const int row = currentRow();
    m_progress->setText(QStringLiteral("Слово %1 из %2 · записано: %3").arg(row + 1).arg(m_items.size()).arg(recorded));
    // The button follows the current word, matching the condition on which compare() would return
    // without playing.
    m_compare->setEnabled(m_recording.take(row + 1).has_value());
}

ExerciseContent *Pronunciation::build(const DrillContext &context, LoadedMaterial material)
{
    // The material file is kept only to be handed back by secondResultFile(); the words themselves
    // come already loaded. The recording's name is taken from the exercise record.
    return new Pronunciation(std::move(material.words), context.materialFile(1), common::textOf(context.record.FileRes1),
                             context);
}
