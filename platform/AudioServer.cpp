/*
 * Keeps one window's link to the sound server as a small state machine. The server's callback
 * arrives on another thread and only queues a call to takeState, which changes the state and emits
 * the signals on the object's own thread. Test back ends go through the same path with a null
 * context.
 */
#include "AudioServer.h"

#include "PulseConnection.h"

#include <pulse/error.h>

#include <cstdio>

namespace platform {

std::function<void(const QString &hostPath)> &soundPlayerBackend()
{
    static std::function<void(const QString &hostPath)> backend;
    return backend;
}

std::function<void(const SoundRequest &request)> &soundRequestBackend()
{
    static std::function<void(const SoundRequest &request)> backend;
    return backend;
}

bool soundPlaysForATest()
{
    return soundPlayerBackend() || soundRequestBackend();
}

AudioServer::AudioServer(QObject *parent) : QObject(parent) {}

void AudioServer::connectToServer()
{
    // A second call while connecting, or after a result, does nothing.
    if (m_connection || m_state != State::Connecting)
        return;
    if (soundPlaysForATest()) {
        // Queued, so ready is emitted after the caller has returned, as with a real server.
        QMetaObject::invokeMethod(this, [this] { takeState(nullptr, PA_CONTEXT_READY); }, Qt::QueuedConnection);
        return;
    }
    openConnection();
}

void AudioServer::reconnect()
{
    if (m_state != State::Unavailable || soundPlaysForATest())
        return;
    // The old connection's users keep it until they let go; its state is heard no more.
    if (m_connection)
        m_connection->forgetStateCallback();
    m_connection.reset();
    m_state = State::Connecting;
    m_reason.clear();
    openConnection();
}

bool AudioServer::prepare()
{
    if (m_state == State::Unavailable)
        reconnect();
    // After a reconnect the state is Connecting, so this call still answers false.
    return m_state == State::Ready;
}

void AudioServer::openConnection()
{
    m_connection = std::make_shared<PulseConnection>(&AudioServer::onContextState, this);
    const pa_context *context = m_connection->context();
    // Without a context no callback will come, so the failure is reported from here.
    if (!context)
        QMetaObject::invokeMethod(this, [this] { takeState(nullptr, PA_CONTEXT_FAILED); }, Qt::QueuedConnection);
}

AudioServer::~AudioServer()
{
    // Players may keep the connection a moment longer; this object hears no more of it.
    if (m_connection)
        m_connection->forgetStateCallback();
}

void AudioServer::onContextState(pa_context *context, void *server)
{
    // On the loop's thread: the state is taken over on the user-interface thread.
    const int state = pa_context_get_state(context);
    if (state == PA_CONTEXT_FAILED)
        std::fprintf(stderr, "sound server: %s\n", pa_strerror(pa_context_errno(context)));
    auto *self = static_cast<AudioServer *>(server);
    // The state is read before queuing, and the context is later only compared, not used.
    QMetaObject::invokeMethod(self, [self, context, state] { self->takeState(context, state); }, Qt::QueuedConnection);
}

void AudioServer::takeState(const pa_context *context, int contextState)
{
    // A call queued before a reconnect may arrive after it; its context no longer matches. A null
    // context skips this test.
    if (context && (!m_connection || m_connection->context() != context))
        return; // a connection given up since
    if (m_state == State::Unavailable)
        return; // said once
    // Intermediate states, such as authorizing, match neither branch and change nothing.
    if (contextState == PA_CONTEXT_READY && m_state == State::Connecting) {
        m_state = State::Ready;
        emit ready();
    } else if (contextState == PA_CONTEXT_FAILED || contextState == PA_CONTEXT_TERMINATED) {
        m_state = State::Unavailable;
        m_reason = QStringLiteral("звуковой сервер не отвечает");
        emit unavailable(m_reason);
    }
}

} // namespace platform
