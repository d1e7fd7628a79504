#include "Pause.h"

#include <thread>

namespace platform {

std::function<void(std::chrono::milliseconds)> &pauseBackend()
{
    static std::function<void(std::chrono::milliseconds)> backend;
    return backend;
}

void pause(std::chrono::milliseconds duration)
{
    if (const auto &backend = pauseBackend())
        backend(duration);
    else
        std::this_thread::sleep_for(duration);
}

} // namespace platform
