/*
 * Connects a context on its own event thread, with the constructor blocking until it is ready or
 * has failed.
 */
#include "DirectConnection.h"

DirectConnection::DirectConnection(const char *name)
{
    m_loop = pa_threaded_mainloop_new();
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), name);
    pa_context_set_state_callback(m_context, [](pa_context *, void *loop) {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
    }, m_loop);
    pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
    // Taken before the thread starts, so no state change can slip between the check and the wait,
    // which releases the lock while it sleeps.
    pa_threaded_mainloop_lock(m_loop);
    pa_threaded_mainloop_start(m_loop);
    while (pa_context_get_state(m_context) != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)))
        pa_threaded_mainloop_wait(m_loop);
    pa_threaded_mainloop_unlock(m_loop);
}

DirectConnection::~DirectConnection()
{
    pa_threaded_mainloop_lock(m_loop);
    pa_context_disconnect(m_context);
    // Stopping joins the thread, which needs this lock to finish.
    pa_threaded_mainloop_unlock(m_loop);
    pa_threaded_mainloop_stop(m_loop);
    pa_context_unref(m_context);
    pa_threaded_mainloop_free(m_loop);
}
