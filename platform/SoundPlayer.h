#pragma once

#include "AudioServer.h"
#include "PulseStream.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>

struct pa_stream;

namespace platform {

class PulseConnection;

// Plays WAV files for an exercise without holding the window: `play` returns at once,
// the sound goes to the server from the connection's own thread, and the signals come
// back on the user-interface thread. One sound at a time; a new one, `stop`, or the
// player's end cut the current one off.
class SoundPlayer : public QObject {
    Q_OBJECT

public:
    explicit SoundPlayer(AudioServer &server, QObject *parent = nullptr);
    ~SoundPlayer() override;

    // Starts playing a WAV file (host path), or a section of it, in place of whatever
    // plays. While the server is being connected to, the sound waits for it.
    void play(const QString &hostPath, SoundSection section = {});
    void stop();

    bool isPlaying() const { return !m_playing.isEmpty(); }
    const QString &playing() const { return m_playing; }

signals:
    void started(const QString &hostPath);  // its first samples were handed to the server
    void finished(const QString &hostPath); // played to its end
    // Could not be played: no server, no output device, or a file that cannot be read.
    // The reason is Russian, for the pupil; the system's own text goes to standard error.
    void failed(const QString &hostPath, const QString &reason);

private:
    struct Sound;

    void start();
    void fail(const QString &reason);
    void failNow(const QString &reason);
    void onServerReady();
    void onServerUnavailable(const QString &reason);
    void takeEvent(int event);

    static void onWritable(pa_stream *stream, std::size_t bytes, void *data);
    static void onDrained(pa_stream *stream, int success, void *data);

    AudioServer &m_server;
    std::shared_ptr<PulseConnection> m_connection;
    std::unique_ptr<Sound> m_sound;
    PulseStream m_stream; // declared after the sound, so that it is closed before the sound is freed
    QString m_playing;    // what plays or waits for the server; empty when silent
    SoundSection m_section;
};

} // namespace platform
