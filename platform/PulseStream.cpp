/*
 * Wraps one server stream and carries what its callbacks report on the loop's thread over to the
 * owner's thread. open stamps the stream with the current generation, and post and postFailure
 * hand that number to send, which queues a call on the owner and compares the number with
 * m_generation when the call arrives. close raises m_generation, which makes waiting calls stale,
 * while discard takes the stream down and leaves the number as it is.
 */
#include "PulseStream.h"

#include "PulseConnection.h"

#include <QObject>

#include <pulse/error.h>
#include <pulse/stream.h>

#include <cstdio>
#include <utility>

namespace platform {

PulseStream::PulseStream(QObject &owner, std::function<void(int event)> take, std::function<void(int error)> fail)
    : m_owner(owner), m_take(std::move(take)), m_fail(std::move(fail))
{
}

PulseStream::~PulseStream()
{
    discard();
}

pa_stream *PulseStream::open(std::shared_ptr<PulseConnection> connection, const char *name,
                             const pa_sample_spec &spec, const pa_channel_map *channels)
{
    // The old stream goes first: discard locks m_connection, which must still be the one that
    // stream belongs to.
    discard();
    m_connection = std::move(connection);
    m_stream = pa_stream_new(m_connection->context(), name, &spec, channels);
    if (!m_stream)
        return nullptr;
    m_streamGeneration = m_generation;
    pa_stream_set_state_callback(m_stream, &PulseStream::onState, this);
    return m_stream;
}

void PulseStream::discard()
{
    // Without a stream there may be no connection to lock either. The lock below is also taken
    // while SoundPlayer::stop holds it, so it has to nest.
    if (!m_stream)
        return;
    // Once the callbacks are gone under the lock, the loop's thread holds nothing of the owner's.
    PulseConnection::Lock lock(*m_connection);
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_set_write_callback(m_stream, nullptr, nullptr);
    pa_stream_set_read_callback(m_stream, nullptr, nullptr);
    pa_stream_set_overflow_callback(m_stream, nullptr, nullptr);
    pa_stream_set_underflow_callback(m_stream, nullptr, nullptr);
    pa_stream_set_started_callback(m_stream, nullptr, nullptr);
    pa_stream_set_latency_update_callback(m_stream, nullptr, nullptr);
    pa_stream_set_moved_callback(m_stream, nullptr, nullptr);
    pa_stream_set_suspended_callback(m_stream, nullptr, nullptr);
    pa_stream_set_event_callback(m_stream, nullptr, nullptr);
    pa_stream_set_buffer_attr_callback(m_stream, nullptr, nullptr);
    // A stream whose connecting was refused is still unconnected: the server knows nothing of it.
    if (pa_stream_get_state(m_stream) != PA_STREAM_UNCONNECTED)
        pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
}

void PulseStream::close()
{
    // With m_generation at 2, the open stream's events carry 2. Once it is 3 they fail the test in
    // send, even those posted before discard has taken the callbacks off.
    ++m_generation;
    discard();
}

void PulseStream::later(std::function<void()> what)
{
    send(m_generation, std::move(what));
}

void PulseStream::post(int event) const
{
    send(m_streamGeneration, [this, event] { m_take(event); });
}

void PulseStream::postFailure(int error) const
{
    send(m_streamGeneration, [this, error] { m_fail(error); });
}

void PulseStream::send(std::uint64_t generation, std::function<void()> what) const
{
    // Queued calls die with their owner, so none comes after this object either.
    QMetaObject::invokeMethod(
        &m_owner,
        [this, generation, what = std::move(what)] {
            if (generation == m_generation)
                what();
        },
        Qt::QueuedConnection);
}

void PulseStream::onState(pa_stream *stream, void *data)
{
    if (pa_stream_get_state(stream) != PA_STREAM_FAILED)
        return;
    // Read here, on the loop's thread, since a later call on the context can overwrite the code.
    const int error = pa_context_errno(pa_stream_get_context(stream));
    std::fprintf(stderr, "sound server: %s\n", pa_strerror(error));
    static_cast<const PulseStream *>(data)->postFailure(error);
}

} // namespace platform
