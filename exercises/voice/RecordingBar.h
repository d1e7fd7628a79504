#pragma once

#include <QWidget>

class LevelMeter;
class PupilRecording;
class QLabel;
class QPushButton;

namespace platform {
class SoundRecorder;
}

// The pupil's recorder in an exercise: a button that starts and stops the recording of a
// phrase, a bar that fills with the time recorded and shows how loud the voice comes in,
// the time recorded of the longest allowed, and a line that says how the recording went:
// saved, stopped at the time limit, or not saved and why, the earlier recording then left
// as it was. A take is kept only when the pupil ended it (or the time limit did) and it
// holds a voice; a take cut off by cancel() or by the end of the exercise is dropped.
// Without a microphone or a sound server the line says so and the exercise goes on without
// recording. Moved to another phrase, the bar shows that phrase's own take.
class RecordingBar : public QWidget {
    Q_OBJECT

public:
    RecordingBar(PupilRecording &recording, platform::SoundRecorder &recorder, QWidget *parent);

    // The phrase (from 1) that the button records.
    void setPhrase(int phrase);
    int phrase() const { return m_phrase; }

    // Starts a new take of the phrase; stops the take being recorded, and puts it in place;
    // drops it, the earlier take staying as it was.
    void start();
    void stop();
    void cancel();
    bool isRecording() const;
    // Whether it is known that there is nothing to record from.
    bool inputMissing() const;

    QPushButton *button() const { return m_button; }

signals:
    void recordingStarted(int phrase);
    void takeSaved(int phrase); // in place, and the recording read again
    void takeLost(int phrase);  // nothing changed on disk; the line says why

private:
    void onFinished(const QString &takeFile, std::int64_t frames, bool reachedLimit);
    void showPhraseState();
    void onFailed(const QString &reason);
    void onKeepFailed(int phrase, const QString &reason);
    void onLevel(double peak);
    void showTime(std::int64_t frames);
    void setRecordingLook(bool recording);

    PupilRecording &m_recording;
    platform::SoundRecorder &m_recorder;
    QPushButton *m_button = nullptr;
    LevelMeter *m_meter = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_status = nullptr;
    int m_phrase = 1;
    int m_recordingPhrase = 0; // the phrase whose take is being recorded; 0 when none
    std::int64_t m_frameLimit = 0;
};
