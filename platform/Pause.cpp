/*
 * Waits through the installed back end if there is one, otherwise by putting the calling thread to
 * sleep for at least the duration.
 */
#include "Pause.h"

#include "BackendSlot.h"

#include <thread>

namespace platform {

std::function<void(std::chrono::milliseconds)> &pauseBackend()
{
    return backendSlot<struct PauseService, void(std::chrono::milliseconds)>();
}

void pause(std::chrono::milliseconds duration)
{
    if (const auto &backend = pauseBackend())
        backend(duration);
    else
        std::this_thread::sleep_for(duration);
}

} // namespace platform
