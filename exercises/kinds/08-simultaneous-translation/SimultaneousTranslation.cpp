/*
 * Leads the pupil through a text phrase by phrase: the Russian prompt is played, the spoken answer
 * recorded, the model shown or the next phrase begun, and at the end all takes are reviewed.
 * m_steps decides the order: button presses, ended sounds and saved or lost takes are reported to
 * it, and act() carries out the action it returns. Rows count from 0 and takes from 1, so the take
 * of a row is row + 1. Without a microphone the same steps run, and progress is measured by
 * phrases gone through instead of takes.
 */
#include "SimultaneousTranslation.h"

#include "RecordingBar.h"
#include "ShortStringText.h"
#include "SoundRecorder.h"
#include "SoundSequence.h"
#include "TakesReview.h"
#include "TranslationPanel.h"
#include "WorkLeft.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// m_steps is built from m_phrases and m_manner, so both must be declared before it in the class.
// The parameter phrases is empty after the move; use m_phrases.
SimultaneousTranslation::SimultaneousTranslation(std::vector<Phrase> phrases, const QString &materialFile,
                                                 const QString &recordingFile, const DrillContext &context)
    : ExerciseContent(context.contentArea), m_phrases(std::move(phrases)), m_manner(translationManner(context.kind())),
      m_steps(static_cast<int>(m_phrases.size()), m_manner.wholeText), m_materialFile(materialFile),
      m_recording(recordingFile)
{
    m_sequence = new SoundSequence(context.sound, this);
    m_pages = new QStackedWidget(this);
    m_panel = new TranslationPanel(m_recording, context.recorder, m_pages);
    m_pages->addWidget(m_panel);
    // The review keeps the English text hidden if the exercise itself hid it.
    const TakesReview::Manner review{TakesReview::Whole::Alternating, m_manner.englishShown, true};
    m_review = new TakesReview(m_phrases, m_recording, *m_sequence, review, m_pages);
    m_pages->addWidget(m_review);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    setFocusProxy(m_panel);

    RecordingBar *bar = m_panel->bar();
    // Whether a recording runs is asked at the moment of the press, because the same button ends
    // an answer with a microphone and without one.
    connect(m_panel->primary(), &QPushButton::clicked, this,
            [this] { act(m_steps.primaryPressed(m_panel->bar()->isRecording())); });
    connect(m_panel->repeat(), &QPushButton::clicked, this, [this] { showPhrase(m_steps.row()); });
    connect(m_panel->take(), &QPushButton::clicked, this, &SimultaneousTranslation::playTake);
    connect(m_panel->model(), &QPushButton::clicked, this, &SimultaneousTranslation::playModel);
    // Replays of the take and the model end here too, not just the prompt; m_steps has to tell
    // from its own step what an end means.
    connect(m_sequence, &SoundSequence::ended, this, [this] { act(m_steps.soundsEnded()); });
    // A sound still playing would otherwise run on into the pupil's take.
    connect(bar, &RecordingBar::recordingStarted, m_sequence, &SoundSequence::stop);
    connect(bar, &RecordingBar::takeSaved, this, &SimultaneousTranslation::onTakeSaved);
    // The action may be Nothing, so the controls are brought up to date here in any case.
    connect(bar, &RecordingBar::takeLost, this, [this] {
        act(m_steps.takeLost());
        updateControls();
    });
    // Losing the input changes what workLeft() counts, from phrases to record to phrases to go
    // through.
    connect(&context.recorder, &platform::SoundRecorder::inputUnavailable, this,
            &SimultaneousTranslation::workLeftChanged);
    // This comes last: it may start the prompt or the recording at once, which needs the panel,
    // the sequence and the connections above.
    showPhrase(0);
}

QString SimultaneousTranslation::task() const
{
    return m_manner.task;
}

QString SimultaneousTranslation::help() const
{
    return QStringLiteral("На экране появляется русская фраза, диктор читает её. Затем сама собой начинается "
                          "запись: скажите фразу по-английски и нажмите «Готово» (пробел или Enter).\n")
           + m_manner.help + u'\n'
           + QStringLiteral("«Ещё раз» повторяет фразу и записывает ответ заново; «Моя запись» и «Образец» "
                            "дают послушать ваш ответ и образец. Одна запись длится не больше минуты.\n"
                            "Без микрофона упражнение можно выполнить, отвечая вслух без записи. "
                            "Tab переходит к кнопкам, «Далее» — к следующему упражнению.");
}

// Counted afresh from the recording at each call: 12 phrases with 9 takes give 3.
int SimultaneousTranslation::phrasesWithoutTake() const
{
    int left = 0;
    for (int phrase = 1; phrase <= static_cast<int>(m_phrases.size()); ++phrase)
        left += !m_recording.take(phrase).has_value();
    return left;
}

std::optional<DrillResult> SimultaneousTranslation::result() const
{
    // Going through all the phrases is enough only while the input is missing; with a microphone
    // every phrase needs its take.
    const bool done =
        phrasesWithoutTake() == 0 || (m_panel->bar()->inputMissing() && m_steps.phrasesNotGoneThrough() == 0);
    return DrillResult{done ? KindResViewed : KindResInstructionOnly, 0};
}

// The English text is handed over whether or not the manner shows it on the screen.
std::vector<ExerciseContent::SpokenPhrase> SimultaneousTranslation::spokenPhrases() const
{
    std::vector<SpokenPhrase> phrases;
    for (const Phrase &phrase : m_phrases)
        phrases.push_back({phrase.english, phrase.soundPath});
    return phrases;
}

// Follows the same two ways to finish as result(). With 3 of 12 phrases lacking a take it asks to
// record 3, or, without a microphone, to go through those m_steps has not yet counted.
QString SimultaneousTranslation::workLeft() const
{
    const std::array<QString, 3> phrases{QStringLiteral("фразу"), QStringLiteral("фразы"), QStringLiteral("фраз")};
    if (phrasesWithoutTake() == 0)
        return {};
    if (m_panel->bar()->inputMissing())
        return workLeftText(QStringLiteral("пройти"), m_steps.phrasesNotGoneThrough(), phrases);
    return workLeftText(QStringLiteral("записать"), phrasesWithoutTake(), phrases);
}

// m_recorded is set by onTakeSaved(), so no file is named until a take was saved.
std::optional<QString> SimultaneousTranslation::secondResultFile() const
{
    // The text whose phrases the takes are numbered by.
    return m_recorded ? std::optional<QString>(m_materialFile) : std::nullopt;
}

// Turns a decision of m_steps into sounds, recording and pages. It can be entered again from
// within: NextPhrase calls showPhrase(), which acts on the first action of the new phrase.
void SimultaneousTranslation::act(TranslationSteps::Action action)
{
    switch (action) {
    case TranslationSteps::Action::Nothing: return;
    case TranslationSteps::Action::SayPrompt:
        m_sequence->play({{m_phrases[static_cast<std::size_t>(m_steps.row())].russianSoundPath, {}, m_steps.row()}});
        return;
    case TranslationSteps::Action::Listen: beginAnswer(); return;
    case TranslationSteps::Action::StopRecording: m_panel->bar()->stop(); return;
    case TranslationSteps::Action::ShowModel:
        // Announced first, as m_steps has already moved on by the time it returns an action.
        emit workLeftChanged();
        showModel();
        return;
    case TranslationSteps::Action::NextPhrase:
        emit workLeftChanged();
        showPhrase(m_steps.row());
        return;
    case TranslationSteps::Action::ShowReview:
        emit workLeftChanged();
        showReview();
        return;
    }
}

// Starts a phrase from the beginning, whether new or repeated; row must be a valid index into
// m_phrases. The running take is cancelled before the bar is given another number, so that it
// cannot end up under the wrong phrase.
void SimultaneousTranslation::showPhrase(int row)
{
    // Only "Ещё раз" comes here while the pupil answers: the answer is said again.
    m_panel->bar()->cancel();
    m_panel->bar()->setPhrase(row + 1);
    const Phrase &phrase = m_phrases[static_cast<std::size_t>(row)];
    m_panel->showPhrase(phrase.russian);
    m_panel->showStepLine(QStringLiteral("Послушайте фразу…"));
    // m_steps is told whether there is a prompt to play, since a phrase without a Russian sound
    // has no end of sound to wait for. The controls read the step set here, so they are updated
    // after it and before the action.
    const TranslationSteps::Action first = m_steps.phraseShown(row, !phrase.russianSoundPath.isEmpty());
    updateControls();
    act(first);
}

// Reached when m_steps asks to listen; the prompt may still be playing then, and is stopped.
void SimultaneousTranslation::beginAnswer()
{
    m_sequence->stop();
    m_panel->showStepLine(QStringLiteral("Скажите это по-английски и нажмите «Готово»."));
    updateControls();
    // The answer is ended by «Готово», whatever button the keys were on when it began: a
    // Space meant for «Готово» must not say the phrase again or leave, throwing the take away.
    m_panel->primary()->setFocus(Qt::OtherFocusReason);
    // Without an input the step is the same: the pupil answers aloud and presses «Готово», with no
    // recording running.
    if (!m_panel->bar()->inputMissing())
        m_panel->bar()->start();
}

// The review and the work left are refreshed before m_steps moves on, as the action may open
// another phrase or the review itself. The controls follow last, so that they show the step
// reached.
void SimultaneousTranslation::onTakeSaved()
{
    m_recorded = true;
    m_review->refresh();
    emit workLeftChanged();
    act(m_steps.takeSaved());
    updateControls();
}

void SimultaneousTranslation::showModel()
{
    const Phrase &phrase = m_phrases[static_cast<std::size_t>(m_steps.row())];
    m_panel->showEnglish(m_manner.englishShown ? phrase.english : QStringLiteral("(английский текст скрыт — слушайте)"));
    m_panel->showStepLine(QStringLiteral("Послушайте, как это говорят по-английски."));
    updateControls();
    keysOnTheStepButton();
    playModel();
}

// Stops recording and sound, so that neither goes on behind the page now hidden. The focus is also
// set outright, because a new focus proxy does not move a focus already given.
void SimultaneousTranslation::showReview()
{
    m_panel->bar()->stop();
    m_sequence->stop();
    m_review->refresh();
    m_pages->setCurrentWidget(m_review);
    setFocusProxy(m_review);
    m_review->setFocus(Qt::OtherFocusReason);
}

void SimultaneousTranslation::playTake()
{
    // All takes lie in one file, so the frames of this one are picked out; row 2 plays take 3.
    // Without a take nothing is played.
    if (const auto take = m_recording.take(m_steps.row() + 1))
        m_sequence->play({{m_recording.hostPath(), {take->firstFrame, take->frames}, m_steps.row()}});
}

void SimultaneousTranslation::playModel()
{
    m_sequence->play({{m_phrases[static_cast<std::size_t>(m_steps.row())].soundPath, {}, m_steps.row()}});
}

void SimultaneousTranslation::updateControls()
{
    const int count = static_cast<int>(m_phrases.size());
    const int row = m_steps.row();
    m_panel->showPlace(row, count);
    // With 12 phrases row 11 is the last, and its button leads to «Итоги» once the answer is over.
    const bool last = row + 1 >= count;
    switch (m_steps.step()) {
    case TranslationSteps::Step::Prompt: m_panel->showPrimary(QStringLiteral("Отвечать")); break;
    case TranslationSteps::Step::Answer: m_panel->showPrimary(QStringLiteral("Готово")); break;
    default: m_panel->showPrimary(last ? QStringLiteral("Итоги") : QStringLiteral("Дальше")); break;
    }
    const bool model = m_steps.step() == TranslationSteps::Step::Model;
    // Replays are open at the model step only, so they cannot cut into a prompt or an answer. The
    // pupil's own needs a take as well, which is lacking after an answer without a microphone.
    m_panel->enableReplays(model && m_recording.take(row + 1).has_value(), model);
}

void SimultaneousTranslation::keysOnTheStepButton()
{
    // Once the answer is in, Space goes on to what comes next rather than start another take
    // from the recording bar's button. Keys that the pupil took to the bottom bar stay there.
    const QWidget *focus = window()->focusWidget();
    if (focus && m_panel->isAncestorOf(focus))
        m_panel->primary()->setFocus(Qt::OtherFocusReason);
}

// The file the phrases were read from is kept with them, to be named later by secondResultFile().
ExerciseContent *SimultaneousTranslation::build(const DrillContext &context, LoadedMaterial material)
{
    return new SimultaneousTranslation(std::move(material.phrases), material.phrasesFile,
                                       common::textOf(context.record.FileRes1), context);
}
