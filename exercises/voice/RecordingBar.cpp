/*
 * Drives the recording of one phrase through a recorder whose signals carry the outcome back.
 * start() opens a take and hands its writer over; level reports then move the meter and the clock,
 * until the take ends in onFinished, onFailed, the input-lost handler or cancel().
 * m_recordingPhrase ties these together: it is non-zero while a take is open, and these endings
 * set it to 0, so an end signal that comes late finds 0 and reports nothing. m_phrase may move on
 * meanwhile without changing where the take goes.
 */
#include "RecordingBar.h"

#include "ExerciseStyle.h"
#include "LevelMeter.h"
#include "PupilRecording.h"
#include "SoundRecorder.h"
#include "VoiceMeasure.h"
#include "WavFile.h"
#include "WavWriter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString minutesAndSeconds(std::int64_t frames)
{
    // Whole division drops the fraction of a second: frames worth 65.9 seconds give 65, shown as
    // 1:05 with the seconds padded to two digits.
    const std::int64_t seconds = frames / platform::SoundRecorder::SampleRate;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

RecordingBar::RecordingBar(PupilRecording &recording, platform::SoundRecorder &recorder, QWidget *parent)
    : QWidget(parent), m_recording(recording), m_recorder(recorder)
{
    setObjectName(QStringLiteral("RecordingBar"));
    m_button = exerciseStyle::makePanelButton(QString(), QStringLiteral("DrillRecord"), this);
    m_button->setObjectName(QStringLiteral("RecordTake"));
    m_button->setMinimumSize(150, 34);
    m_meter = new LevelMeter(this);
    m_time = new QLabel(this);
    m_time->setObjectName(QStringLiteral("RecordingTime"));
    m_time->setFont(exerciseStyle::textFont(14, true));
    exerciseStyle::setInk(m_time, exerciseStyle::ink());
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("RecordingStatus"));
    m_status->setFont(exerciseStyle::textFont(14));
    m_status->setWordWrap(true);
    exerciseStyle::setInk(m_status, exerciseStyle::softInk());

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_button);
    row->addWidget(m_meter, 1);
    row->addWidget(m_time);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(row);
    layout->addWidget(m_status);
    setRecordingLook(false);
    showPhraseState();

    connect(m_button, &QPushButton::clicked, this, [this] { isRecording() ? stop() : start(); });
    connect(&m_recorder, &platform::SoundRecorder::level, this, &RecordingBar::onLevel);
    connect(&m_recorder, &platform::SoundRecorder::finished, this, &RecordingBar::onFinished);
    connect(&m_recorder, &platform::SoundRecorder::failed, this, &RecordingBar::onFailed);
    // Shows the recorder's own message alone, without the "not saved" wording of onKeepFailed, and
    // counts as a lost take only if one was open.
    connect(&m_recorder, &platform::SoundRecorder::inputLost, this, [this](const QString &message) {
        const int phrase = std::exchange(m_recordingPhrase, 0);
        if (!phrase)
            return;
        setRecordingLook(false);
        m_status->setText(message);
        emit takeLost(phrase);
    });
    connect(&m_recorder, &platform::SoundRecorder::inputUnavailable, this, [this](const QString &reason) {
        if (!isRecording())
            m_status->setText(
                QStringLiteral("Запись недоступна: %1. Упражнение можно выполнить и без записи.").arg(reason));
    });
    // Comes after the connections: a signal emitted during the check would otherwise reach no
    // handler, and its reason would not be shown.
    m_recorder.checkInput();
}

// During a take the new phrase is only remembered: the clock and the line go on describing the
// take, which is still kept under the phrase it began with.
void RecordingBar::setPhrase(int phrase)
{
    if (std::exchange(m_phrase, phrase) != phrase && !isRecording())
        showPhraseState();
}

void RecordingBar::showPhraseState()
{
    const auto take = m_recording.take(m_phrase);
    // No take is open when this runs, so the limit goes back to 0 and showTime falls back on the
    // recorder's general one.
    m_frameLimit = 0;
    showTime(take ? take->frames : 0);
    // A missing input keeps its explanation on the line when the phrase changes.
    if (!inputMissing())
        m_status->setText(take ? QStringLiteral("Запись сохранена.") : QString());
}

bool RecordingBar::isRecording() const
{
    return m_recordingPhrase != 0;
}

bool RecordingBar::inputMissing() const
{
    return m_recorder.input() == platform::SoundRecorder::Input::Missing;
}

void RecordingBar::start()
{
    if (isRecording())
        return;
    auto take = m_recording.beginTake(m_phrase);
    // Nothing has begun yet, so this takeLost comes without a recordingStarted before it.
    if (!take) {
        m_status->setText(QStringLiteral("Запись не начата: %1.").arg(take.error()));
        emit takeLost(m_phrase);
        return;
    }
    // The phrase and the limit are set before showTime(0), which moves the meter back to its
    // beginning only while a take is open and divides by that limit.
    m_recordingPhrase = m_phrase;
    m_frameLimit = m_recording.takeFrameLimit(m_phrase);
    setRecordingLook(true);
    showTime(0);
    m_status->setText(QStringLiteral("Идёт запись — говорите в микрофон."));
    m_recorder.start(std::move(take).value(), m_frameLimit);
    emit recordingStarted(m_recordingPhrase);
}

// Leaves the phrase set: onFinished or onFailed clears it, and the check for a voice and the
// keeping happen there.
void RecordingBar::stop()
{
    m_recorder.stop();
}

// Emits neither takeSaved nor takeLost. With the phrase at 0, a finished signal that still arrives
// has its file dropped by onFinished.
void RecordingBar::cancel()
{
    if (!isRecording())
        return;
    m_recorder.cancel();
    m_recordingPhrase = 0;
    setRecordingLook(false);
    m_status->setText(QStringLiteral("Запись отменена."));
}

void RecordingBar::onFinished(const QString &takeFile, std::int64_t frames, bool reachedLimit)
{
    // Cleared before any signal goes out, so that a handler of takeSaved or takeLost can call
    // start() at once; start() turns back while a phrase is set.
    const int phrase = std::exchange(m_recordingPhrase, 0);
    if (!phrase) {
        PupilRecording::dropTake(takeFile);
        return;
    }
    setRecordingLook(false);
    const auto samples = platform::readWavSamples(takeFile, {}, takeFile);
    // A file that cannot be read is treated like silence. A voice needs 300 ms, measured in
    // windows of 20 ms: 15 windows that reach the threshold are enough, 14 (280 ms) are not.
    if (!samples || !measureVoice(samples.value(), platform::SoundRecorder::SampleRate).holdsVoice()) {
        PupilRecording::dropTake(takeFile);
        m_status->setText(QStringLiteral("Не слышно голоса — проверьте микрофон и запишите ещё раз."));
        emit takeLost(phrase);
        return;
    }
    // keepTake removes the take's own file on success and on failure alike, so no dropTake follows
    // it.
    const auto kept = m_recording.keepTake(phrase, takeFile);
    if (!kept) {
        onKeepFailed(phrase, kept.error());
        return;
    }
    m_status->setText(reachedLimit ? QStringLiteral("Прошло %1 — запись остановлена и сохранена.")
                                         .arg(minutesAndSeconds(frames))
                                   : QStringLiteral("Запись сохранена."));
    emit takeSaved(phrase);
}

void RecordingBar::onFailed(const QString &reason)
{
    const int phrase = std::exchange(m_recordingPhrase, 0);
    if (!phrase)
        return;
    setRecordingLook(false);
    onKeepFailed(phrase, reason);
}

void RecordingBar::onKeepFailed(int phrase, const QString &reason)
{
    // Asks about the whole recording, not this phrase: with only phrase 1 on file, a failed first
    // take of phrase 2 still says that the earlier recording stayed.
    const bool hadOne = m_recording.state() != PupilRecording::State::Absent;
    m_status->setText(QStringLiteral("Запись не сохранена: %1.").arg(reason)
                      + (hadOne ? QStringLiteral(" Прежняя запись осталась как была.") : QString()));
    emit takeLost(phrase);
}

void RecordingBar::onLevel(double peak)
{
    m_meter->setPeak(peak);
    showTime(m_recorder.recordedFrames());
}

void RecordingBar::showTime(std::int64_t frames)
{
    // A limit of 0 means that none is set; replacing it also keeps the division below from
    // dividing by zero. With 15 seconds recorded of 60 the meter gets 0.25.
    const std::int64_t limit = m_frameLimit > 0 ? m_frameLimit : platform::SoundRecorder::TakeFrameLimit;
    m_time->setText(QStringLiteral("%1 из %2").arg(minutesAndSeconds(frames), minutesAndSeconds(limit)));
    if (isRecording())
        m_meter->setTimeUsed(static_cast<double>(frames) / static_cast<double>(limit));
}

// Changes the looks alone; the callers keep m_recordingPhrase in step themselves.
void RecordingBar::setRecordingLook(bool recording)
{
    m_button->setText(recording ? QStringLiteral("Остановить") : QStringLiteral("Записать"));
    m_button->setIcon(exerciseStyle::pictogram(recording ? QStringLiteral("DrillStop") : QStringLiteral("DrillRecord"),
                                               recording ? QColor(0xE0, 0x4B, 0x4B) : exerciseStyle::accent()));
    if (!recording)
        m_meter->clear();
}
