/*
 * Lets the user hear recorded takes beside the model sounds of a list of phrases, and counts which
 * takes were heard to the end. The play methods turn the current row, or all rows, into steps for
 * the shared SoundSequence, with the row as tag. The sequence's signals come back to mark the
 * sounding row, to enter heard takes in m_heard and to reset the buttons at the end. A row counts
 * from 0 and a phrase from 1, so the take of a row is looked up as row + 1. The phrases, recording
 * and sequence come from the caller, and refresh() renews the notes and buttons from the
 * recording's state.
 */
#include "TakesReview.h"

#include "ExerciseStyle.h"
#include "PhraseDelegate.h"
#include "PupilRecording.h"
#include "SoundSequence.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TakesReview::TakesReview(const std::vector<Phrase> &phrases, const PupilRecording &recording, SoundSequence &sequence,
                         Manner manner, QWidget *parent)
    : QWidget(parent), m_phrases(phrases), m_recording(recording), m_sequence(sequence), m_manner(manner)
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ReviewList"));
    exerciseStyle::dressList(m_list);
    m_list->setWordWrap(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_delegate = new PhraseDelegate(m_list);
    m_list->setItemDelegate(m_delegate);
    for (int row = 0; row < static_cast<int>(m_phrases.size()); ++row)
        new QListWidgetItem(phraseText(row), m_list);
    // The filter sees the list's key presses before the list does, so that Enter and Space can
    // play the current phrase.
    m_list->installEventFilter(this);

    m_take = exerciseStyle::makePanelButton(QStringLiteral("Моя запись"), QStringLiteral("DrillPlay"), this);
    m_model = exerciseStyle::makePanelButton(QStringLiteral("Образец"), QStringLiteral("DrillPlay"), this);
    m_compare = exerciseStyle::makePanelButton(QStringLiteral("Сравнить"), QStringLiteral("DrillPlay"), this);
    m_whole = exerciseStyle::makePanelButton(QString(), QStringLiteral("DrillPlay"), this);
    m_take->setObjectName(QStringLiteral("PlayTake"));
    m_model->setObjectName(QStringLiteral("PlayModel"));
    m_compare->setObjectName(QStringLiteral("CompareTake"));
    m_whole->setObjectName(QStringLiteral("WholeRecording"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_take, m_model, m_compare}) {
        button->setMinimumHeight(34);
        buttons->addWidget(button);
    }
    m_whole->setMinimumHeight(34);
    buttons->addStretch();
    buttons->addWidget(m_whole);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    setFocusProxy(m_list);

    connect(m_take, &QPushButton::clicked, this, &TakesReview::playTake);
    connect(m_model, &QPushButton::clicked, this, &TakesReview::playModel);
    connect(m_compare, &QPushButton::clicked, this, &TakesReview::compare);
    connect(m_whole, &QPushButton::clicked, this, &TakesReview::playWhole);
    connect(m_list, &QListWidget::currentRowChanged, this, &TakesReview::updateButtons);
    connect(m_list, &QListWidget::itemClicked, this, [this] { compare(); });
    connect(&m_sequence, &SoundSequence::stepStarted, this, [this](int row) {
        // The tag is the row to mark. A whole recording without phrase marks has the tag -1, which
        // clears the mark and scrolls nowhere.
        setSounding(row);
        if (row >= 0)
            m_list->scrollToItem(m_list->item(row));
    });
    connect(&m_sequence, &SoundSequence::stepPlayed, this, &TakesReview::onStepPlayed);
    connect(&m_sequence, &SoundSequence::ended, this, [this] {
        setSounding(-1);
        m_playingWhole = false;
        updateButtons();
    });
    refresh();
    m_list->setCurrentRow(0);
}

void TakesReview::onStepPlayed(const SoundSequence::Step &step)
{
    // Only sounds from the pupil's recording count as heard, so a model played to its end changes
    // nothing here.
    if (step.hostPath.isEmpty() || step.hostPath != m_recording.hostPath())
        return;
    // In m_heard 0 stands for the recording as a whole, which cannot clash with a phrase because
    // those start at 1.
    int phrase = 0;
    if (m_recording.state() == PupilRecording::State::Phrases) {
        const auto &takes = m_recording.takes();
        const auto take = std::find_if(takes.begin(), takes.end(), [&](const Take &t) {
            // The take is found by its exact place in the file. If the recording was written anew
            // and no take has this start and length any more, nothing is marked as heard.
            return t.firstFrame == step.section.firstFrame && t.frames == step.section.frames;
        });
        if (take == takes.end())
            return;
        phrase = take->phrase;
    }
    // The insertion reports whether the phrase is new to the set, so hearing a take again does not
    // emit takeHeard a second time.
    if (m_heard.insert(phrase).second)
        emit takeHeard();
}

int TakesReview::takesNotHeard() const
{
    // With takes of phrases 1, 2 and 4 and only 2 heard, the answer is 2. A recording without
    // marks counts as one take. The answer is -1 when there is no recording or it cannot be read,
    // which differs from 0, when everything was heard.
    switch (m_recording.state()) {
    case PupilRecording::State::Whole:
        return m_heard.count(0) ? 0 : 1;
    case PupilRecording::State::Phrases:
        return static_cast<int>(std::count_if(m_recording.takes().begin(), m_recording.takes().end(),
                                              [this](const Take &take) { return !m_heard.count(take.phrase); }));
    default:
        return -1;
    }
}

QString TakesReview::phraseText(int row) const
{
    const Phrase &phrase = m_phrases[static_cast<std::size_t>(row)];
    return m_manner.englishShown ? phrase.english : phrase.russian;
}

QString TakesReview::noteText(int row) const
{
    const Phrase &phrase = m_phrases[static_cast<std::size_t>(row)];
    QString note = m_manner.englishShown && m_manner.translationShown ? phrase.russian : QString();
    // The missing take is noted only when the recording is split into phrases, since in any other
    // state no phrase has a take of its own. The leading space parts the note from a translation
    // before it.
    if (m_recording.state() == PupilRecording::State::Phrases && !m_recording.take(row + 1))
        note += note.isEmpty() ? QStringLiteral("(нет вашей записи)") : QStringLiteral(" (нет вашей записи)");
    return note;
}

void TakesReview::refresh()
{
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        const QString note = noteText(row);
        // The translation role carries the whole note, so the remark about a missing take shows
        // even when translations are off. A row with an empty note is told to show none.
        item->setData(PhraseDelegate::TranslationRole, note);
        item->setData(PhraseDelegate::TranslationShownRole, !note.isEmpty());
        // A note that appears or goes can change the height of the row, so the delegate is told
        // about each one.
        m_delegate->heightChanged(m_list->model()->index(row, 0));
    }
    updateButtons();
}

bool TakesReview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keys with Ctrl, Alt, Shift or the like are left to the list. The keypad flag is let through,
    // because the Enter key of the number pad carries it.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Returning true keeps the key from the list. Other keys, such as the arrows, go on to it and
    // move the current row.
    case Qt::Key_Space: compare(); return true;
    default: return false;
    }
}

void TakesReview::play(std::vector<SoundSequence::Step> steps, bool whole)
{
    // The flag is set before the sequence starts, because a sequence whose steps all have empty
    // paths emits ended() from within play(). Set afterwards, the flag would stay on and the
    // button would go on offering to stop.
    m_playingWhole = whole;
    updateButtons();
    m_sequence.play(std::move(steps));
}

void TakesReview::playTake()
{
    const int row = m_list->currentRow();
    // Without a current row this looks for phrase 0, which has no take, so nothing is played.
    if (const auto take = m_recording.take(row + 1))
        play({{m_recording.hostPath(), {take->firstFrame, take->frames}, row}}, false);
}

void TakesReview::playModel()
{
    const int row = m_list->currentRow();
    if (row >= 0)
        play({{m_phrases[static_cast<std::size_t>(row)].soundPath, {}, row}}, false);
}

void TakesReview::compare()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    std::vector<SoundSequence::Step> steps;
    // The pupil's take comes first and the model after it. Without a take only the model plays,
    // and a model without a sound file is passed over by the sequence.
    if (const auto take = m_recording.take(row + 1))
        steps.push_back({m_recording.hostPath(), {take->firstFrame, take->frames}, row});
    steps.push_back({m_phrases[static_cast<std::size_t>(row)].soundPath, {}, row});
    play(std::move(steps), false);
}

void TakesReview::playWhole()
{
    // The same button starts and stops the whole recording. SoundSequence::stop() does not emit
    // ended(), so the flag, the mark and the buttons are reset here by hand.
    if (m_playingWhole) {
        m_sequence.stop();
        m_playingWhole = false;
        setSounding(-1);
        updateButtons();
        return;
    }
    std::vector<SoundSequence::Step> steps;
    if (m_recording.state() == PupilRecording::State::Whole) {
        steps.push_back({m_recording.hostPath(), {}, -1});
    } else {
        // Rows are played in the order of the phrases, wherever their takes stand in the file.
        // With three phrases and takes of 1 and 3, the alternating manner plays take 1, model 1,
        // model 2, take 3, model 3. Otherwise only takes 1 and 3 are played.
        for (int row = 0; row < static_cast<int>(m_phrases.size()); ++row) {
            if (const auto take = m_recording.take(row + 1))
                steps.push_back({m_recording.hostPath(), {take->firstFrame, take->frames}, row});
            if (m_manner.whole == Whole::Alternating)
                steps.push_back({m_phrases[static_cast<std::size_t>(row)].soundPath, {}, row});
        }
    }
    play(std::move(steps), true);
}

void TakesReview::setSounding(int row)
{
    // The old mark is removed before the new one is set, so at most one row is marked. The range
    // checks let -1 serve as no row.
    if (m_soundingRow >= 0 && m_soundingRow < m_list->count())
        m_list->item(m_soundingRow)->setData(PhraseDelegate::SoundingRole, false);
    m_soundingRow = row;
    if (row >= 0 && row < m_list->count())
        m_list->item(row)->setData(PhraseDelegate::SoundingRole, true);
}

void TakesReview::updateButtons()
{
    const int row = m_list->currentRow();
    const bool hasTake = m_recording.take(row + 1).has_value();
    const bool hasModel = row >= 0 && !m_phrases[static_cast<std::size_t>(row)].soundPath.isEmpty();
    m_take->setEnabled(hasTake);
    m_model->setEnabled(hasModel);
    m_compare->setEnabled(hasTake || hasModel);
    // A recording without phrase marks has an empty list of takes but can still be played whole,
    // so its state is asked as well.
    const bool anyTake = m_recording.state() == PupilRecording::State::Whole || !m_recording.takes().empty();
    m_whole->setEnabled(anyTake);
    if (m_playingWhole)
        m_whole->setText(QStringLiteral("Остановить"));
    else
        m_whole->setText(m_manner.whole == Whole::Alternating ? QStringLiteral("Я и диктор по очереди")
                                                              : QStringLiteral("Вся моя запись"));
    m_whole->setIcon(exerciseStyle::pictogram(m_playingWhole ? QStringLiteral("DrillStop") : QStringLiteral("DrillPlay"),
                                              exerciseStyle::accent()));
}
