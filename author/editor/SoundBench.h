#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace platform {
class AudioServer;
class SoundPlayer;
class SoundRecorder;
} // namespace platform

// The editor's sounds: a material's sound heard (▶), and the author's own reading recorded
// into a sound's file through the course's recorder, replacing the spoken one only once the
// recording is whole.
class SoundBench : public QObject {
    Q_OBJECT

public:
    explicit SoundBench(QObject *parent = nullptr);
    ~SoundBench() override;

    void play(const QString &hostPath);
    // Starts recording into `hostPath`, or stops the recording that runs.
    void toggleRecording(const QString &hostPath);
    bool isRecording() const;

signals:
    // What the author is told: «Звук не воспроизводится: …», «Идёт запись…».
    void said(const QString &text);
    void recorded(const QString &hostPath);

private:
    std::unique_ptr<platform::AudioServer> m_server;
    std::unique_ptr<platform::SoundPlayer> m_player;
    std::unique_ptr<platform::SoundRecorder> m_recorder;
};
