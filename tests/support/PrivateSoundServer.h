#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// How long a test waits for what the daemon does, in milliseconds: it is a separate process
// on a busy machine.
inline constexpr int SoundServerPatience = 10000;

// A PulseAudio daemon of the test's own, so that no test depends on the machine's sound:
// a null sink named "null" (unless asked for none), its own socket in a scratch folder,
// anonymous access. While it lives, the clients of this process find it through
// PULSE_SERVER; the daemon is ended with the object.
class PrivateSoundServer {
public:
    enum class Sink { Null, None };

    explicit PrivateSoundServer(Sink sink = Sink::Null);
    ~PrivateSoundServer();

    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;

    // Whether the daemon answers; otherwise `problem` says why not.
    bool isRunning() const { return m_running; }
    const QString &problem() const { return m_problem; }
    QString address() const;

    // Runs `pactl` against this daemon (Debian package pulseaudio-utils), for what a test
    // changes on the server meanwhile: the default source, a device unloaded. True when
    // the command succeeded; otherwise the reason is on standard error.
    bool control(const QStringList &arguments) const;

private:
    QTemporaryDir m_scratch;
    QProcess m_daemon;
    QByteArray m_previousServer;
    bool m_hadServer = false;
    bool m_running = false;
    QString m_problem;
};

// Records what is played into the private server's null sink, from its monitor, on a
// thread of its own until stopped: 16-bit mono samples at `rate`.
class MonitorCapture {
public:
    explicit MonitorCapture(int rate = 22050);
    ~MonitorCapture();

    // Whether the recording stream was opened; otherwise `problem` says why not.
    bool isRecording() const { return m_recording; }
    const QString &problem() const { return m_problem; }

    std::vector<short> stop();

    // The loudest sample so far.
    int peak();

private:
    std::thread m_reader;
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    std::vector<short> m_samples;
    bool m_recording = false;
    QString m_problem;
};
