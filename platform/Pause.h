#pragma once

#include <chrono>
#include <functional>

namespace platform {

// Blocks the calling thread, the user-interface thread included, for a while.
void pause(std::chrono::milliseconds duration);

// Tests install a function that records the wait instead of waiting.
std::function<void(std::chrono::milliseconds)> &pauseBackend();

} // namespace platform
