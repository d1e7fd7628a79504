#pragma once

#include <sys/resource.h>

#include <csignal>

// Stands for a full disk: while it lives, this process cannot make a file larger than
// `bytes` (RLIMIT_FSIZE, which binds root as well, where a folder's permissions would not).
// A write past the limit fails with EFBIG instead of ending the process.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes);
    ~ScopedFileSizeLimit();

    ScopedFileSizeLimit(const ScopedFileSizeLimit &) = delete;
    ScopedFileSizeLimit &operator=(const ScopedFileSizeLimit &) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};
