#pragma once

#include <pulse/pulseaudio.h>

// A connection of the benchmarks' own to the sound server, on a threaded main loop, made
// as plainly as the API allows: the floors that the course's sound code is measured
// against stand on it.
class DirectConnection {
public:
    explicit DirectConnection(const char *name);
    ~DirectConnection();
    DirectConnection(const DirectConnection &) = delete;
    DirectConnection &operator=(const DirectConnection &) = delete;

    pa_threaded_mainloop *loop() const { return m_loop; }
    pa_context *context() const { return m_context; }

private:
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
};
