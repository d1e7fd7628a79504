/*
 * Starts a PulseAudio daemon of the test's own on a socket in a scratch folder, and records what
 * its null sink plays. PrivateSoundServer waits until the socket answers, then points PULSE_SERVER
 * at it, so clients in this process connect there; its destructor puts the variable back and ends
 * the daemon. MonitorCapture needs such a server running with the null sink. It reads on a thread
 * of its own into m_samples, which m_lock guards.
 */
#include "PrivateSoundServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr const char *ServerVariable = "PULSE_SERVER";

// Tries a real connection, since a socket file may exist before anything listens on it.
bool takesConnections(const QString &socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Leaves room for the terminating zero: with the 108 bytes of Linux, a path of 107 still fits.
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int probe = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (probe < 0)
        return false;
    const bool connected = ::connect(probe, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(probe);
    return connected;
}

} // namespace

PrivateSoundServer::PrivateSoundServer(Sink sink)
{
    const QString socket = QDir(m_scratch.path()).filePath(QStringLiteral("native"));
    // -n skips the default startup script, so the modules loaded are those named here; the
    // negative idle time keeps the daemon up without clients.
    QStringList arguments{QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                          QStringLiteral("--disable-shm=yes")};
    if (sink == Sink::Null)
        arguments << QStringLiteral("-L") << QStringLiteral("module-null-sink sink_name=null");
    arguments << QStringLiteral("-L")
              << QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keeps the daemon's settings and runtime files in the scratch folder, apart from the user's
    // own.
    environment.insert(QStringLiteral("HOME"), m_scratch.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_scratch.path());
    environment.remove(QString::fromLatin1(ServerVariable));
    m_daemon.setProcessEnvironment(environment);
    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_daemon.start(QStringLiteral("pulseaudio"), arguments);
    if (!m_daemon.waitForStarted(5000)) {
        m_problem = QStringLiteral("pulseaudio did not start: %1").arg(m_daemon.errorString());
        return;
    }

    // Ready once its socket takes a connection.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && m_daemon.state() == QProcess::Running) {
        if (takesConnections(socket)) {
            m_running = true;
            break;
        }
        QThread::msleep(20);
    }
    // The environment is still unchanged here, and the destructor ends a daemon that started but
    // did not answer.
    if (!m_running) {
        m_problem = QStringLiteral("pulseaudio did not answer on %1").arg(socket);
        return;
    }
    // The flag is kept beside the value, so that a variable that was unset is removed again and
    // not left empty.
    m_hadServer = qEnvironmentVariableIsSet(ServerVariable);
    m_previousServer = qgetenv(ServerVariable);
    qputenv(ServerVariable, address().toLocal8Bit());
}

PrivateSoundServer::~PrivateSoundServer()
{
    // The variable was changed only if the server came up.
    if (m_running) {
        if (m_hadServer)
            qputenv(ServerVariable, m_previousServer);
        else
            qunsetenv(ServerVariable);
    }
    if (m_daemon.state() != QProcess::NotRunning) {
        // Asks first, and kills the daemon if it has not ended within five seconds.
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }
}

bool PrivateSoundServer::control(const QStringList &arguments) const
{
    QProcess pactl;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The address is passed explicitly, so pactl reaches this daemon whatever the process's own
    // variable says.
    environment.insert(QString::fromLatin1(ServerVariable), address());
    pactl.setProcessEnvironment(environment);
    pactl.setProcessChannelMode(QProcess::ForwardedChannels);
    pactl.start(QStringLiteral("pactl"), arguments);
    // False if pactl does not start, takes over ten seconds, crashes or returns a nonzero code.
    return pactl.waitForFinished(10000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

QString PrivateSoundServer::address() const
{
    return QStringLiteral("unix:") + QDir(m_scratch.path()).filePath(QStringLiteral("native"));
}

MonitorCapture::MonitorCapture(int rate)
{
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16LE;
    spec.rate = static_cast<std::uint32_t>(rate);
    spec.channels = 1;
    pa_buffer_attr buffer{};
    // The largest value leaves this size to the server.
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    // Asks for 20 ms pieces, so samples arrive soon after they are played. At 48000 Hz that is 960
    // samples or 1920 bytes, the same as one chunk below.
    buffer.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(20'000, &spec));
    int error = 0;
    // The monitor source of the sink named "null". No server is given, so PULSE_SERVER decides,
    // and the private server has to be up first.
    pa_simple *stream = pa_simple_new(nullptr, "MonitorCapture", PA_STREAM_RECORD, "null.monitor", "capture", &spec,
                                      nullptr, &buffer, &error);
    if (!stream) {
        m_problem = QString::fromUtf8(pa_strerror(error));
        return;
    }
    m_recording = true;
    const std::size_t chunk = static_cast<std::size_t>(rate / 50);
    // The thread takes over the stream and frees it when the loop ends by a stop or a read error.
    m_reader = std::thread([this, stream, chunk] {
        std::vector<short> samples(chunk);
        int readError = 0;
        while (!m_stop && pa_simple_read(stream, samples.data(), samples.size() * sizeof(short), &readError) >= 0) {
            // Locked after the read, so peak() does not wait while the thread is blocked for
            // sound.
            std::lock_guard lock(m_lock);
            m_samples.insert(m_samples.end(), samples.begin(), samples.end());
        }
        pa_simple_free(stream);
    });
}

MonitorCapture::~MonitorCapture()
{
    stop();
}

std::vector<short> MonitorCapture::stop()
{
    // The reader sees the flag between reads, so the join waits for the read in progress.
    m_stop = true;
    // Not joinable if the stream failed to open or stop() ran before; a second call returns the
    // same samples.
    if (m_reader.joinable())
        m_reader.join();
    std::lock_guard lock(m_lock);
    return m_samples;
}

// Can be called during the recording; gives 0 while there are no samples.
int MonitorCapture::peak()
{
    std::lock_guard lock(m_lock);
    int loudest = 0;
    for (short sample : m_samples)
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    return loudest;
}
