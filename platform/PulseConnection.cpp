/*
 * Opens and closes a connection to the sound server on a threaded PulseAudio loop. If the loop or
 * context cannot be created, the constructor returns early with null members, which the destructor
 * accepts.
 */
#include "PulseConnection.h"

#include <pulse/error.h>

#include <cstdio>

namespace platform {

PulseConnection::PulseConnection(pa_context_notify_cb_t onState, void *userData)
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "MirvellEnglish");
    if (!m_context)
        return;
    // Set before connecting and before the loop starts, so no state change is missed.
    pa_context_set_state_callback(m_context, onState, userData);
    // No server of our own: a machine without sound stays without it.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        std::fprintf(stderr, "sound server: %s\n", pa_strerror(pa_context_errno(m_context)));
    if (pa_threaded_mainloop_start(m_loop) < 0)
        std::fprintf(stderr, "sound server: the event loop thread did not start\n");
}

PulseConnection::~PulseConnection()
{
    if (m_context) {
        {
            Lock lock(*this);
            // Cleared before disconnecting, which itself changes the state and would call back
            // into the user's data.
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
        }
    }
    // Must run with the loop unlocked, since it waits for the loop's thread to end.
    if (m_loop)
        pa_threaded_mainloop_stop(m_loop);
    if (m_context)
        pa_context_unref(m_context);
    if (m_loop)
        pa_threaded_mainloop_free(m_loop);
}

void PulseConnection::forgetStateCallback()
{
    if (!m_context)
        return;
    Lock lock(*this);
    pa_context_set_state_callback(m_context, nullptr, nullptr);
}

} // namespace platform
