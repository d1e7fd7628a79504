#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class QObject;
struct pa_channel_map;
struct pa_sample_spec;
struct pa_stream;

namespace platform {

class PulseConnection;

// The sound server's stream of a player or recorder. The owner lives on the user-interface
// thread, the stream's callbacks run on the connection's own thread, where no Qt object may
// be touched: what they see is posted to the owner and taken there. Once the stream is
// closed, whatever was posted before is dropped when it arrives, however late, so that the
// end of a sound that was cut off is never taken for the end of the next one.
class PulseStream {
public:
    // `owner` holds this object. `take` receives the events that the stream's callbacks post,
    // `fail` the server's error code when the stream or one of them failed (0 if the server
    // gave none); both run on the owner's thread.
    PulseStream(QObject &owner, std::function<void(int event)> take, std::function<void(int error)> fail);
    ~PulseStream();

    PulseStream(const PulseStream &) = delete;
    PulseStream &operator=(const PulseStream &) = delete;

    // With the connection's loop locked: a new stream, whose failure goes to `fail`, for the
    // caller to give the callbacks of its direction and to connect. Null when the server
    // made none; pa_context_errno says why.
    pa_stream *open(std::shared_ptr<PulseConnection> connection, const char *name, const pa_sample_spec &spec,
                    const pa_channel_map *channels);
    // Lets go of a stream that could not be connected; what was left for later still comes.
    void discard();
    // Ends the stream, if there is one, and drops everything posted or left for later till now.
    void close();
    // Runs `what` on the owner's thread once the current call has returned, unless closed
    // before: nothing is signalled from inside the call that asked for it.
    void later(std::function<void()> what);

    // On the loop's thread, from a callback of the open stream.
    void post(int event) const;
    void postFailure(int error) const;

private:
    static void onState(pa_stream *stream, void *data);
    void send(std::uint64_t generation, std::function<void()> what) const;

    QObject &m_owner;
    std::function<void(int event)> m_take;
    std::function<void(int error)> m_fail;
    std::shared_ptr<PulseConnection> m_connection; // the stream's; kept till the next one's
    pa_stream *m_stream = nullptr;
    std::uint64_t m_generation = 0; // counts the closings; on the owner's thread only
    // The generation of the open stream, which its callbacks read: set under the loop's lock
    // before they are, so the loop's thread never sees `m_generation` change.
    std::uint64_t m_streamGeneration = 0;
};

} // namespace platform
