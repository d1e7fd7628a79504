#pragma once

#include <utility>

namespace platform {

// Replaces a service's back end (a function object slot) for the lifetime of the guard
// and restores the previous one afterwards. An empty slot means the real implementation.
template <typename Function>
class ScopedBackend {
public:
    ScopedBackend(Function &slot, Function replacement)
        : m_slot(slot), m_saved(std::exchange(slot, std::move(replacement)))
    {
    }
    ~ScopedBackend() { m_slot = std::move(m_saved); }

    ScopedBackend(const ScopedBackend &) = delete;
    ScopedBackend &operator=(const ScopedBackend &) = delete;

private:
    Function &m_slot;
    Function m_saved;
};

} // namespace platform
