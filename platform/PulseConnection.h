#pragma once

#include <pulse/context.h>
#include <pulse/thread-mainloop.h>

namespace platform {

// One connection to the PulseAudio server (PipeWire serves the same protocol): an event
// loop on a thread of its own and the context that speaks to the server. Its users share
// it, so the last one to let go closes it. Everything it holds is touched with the loop
// locked, from the user-interface thread, or inside a callback, which the loop runs locked.
class PulseConnection {
public:
    // Starts connecting without waiting. `onState`, called on the loop's thread, follows
    // the context's state from then on; it may be null.
    PulseConnection(pa_context_notify_cb_t onState, void *userData);
    ~PulseConnection();

    PulseConnection(const PulseConnection &) = delete;
    PulseConnection &operator=(const PulseConnection &) = delete;

    pa_context *context() const { return m_context; }
    pa_threaded_mainloop *loop() const { return m_loop; }

    // Stops reporting the context's state; no state callback runs once this returns.
    void forgetStateCallback();

    class Lock {
    public:
        explicit Lock(const PulseConnection &connection) : m_loop(connection.m_loop)
        {
            if (m_loop)
                pa_threaded_mainloop_lock(m_loop);
        }
        ~Lock()
        {
            if (m_loop)
                pa_threaded_mainloop_unlock(m_loop);
        }
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;

    private:
        pa_threaded_mainloop *m_loop;
    };

private:
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
};

} // namespace platform
