#pragma once

#include <functional>

namespace platform {

// The replaceable back end of a service: a function object that a test installs through
// ScopedBackend and that stays empty while the real implementation serves. `Service` is a
// type of the service's own, declared where the service is implemented, so that each
// service has exactly one slot.
template <typename Service, typename Signature>
std::function<Signature> &backendSlot()
{
    static std::function<Signature> slot;
    return slot;
}

} // namespace platform
