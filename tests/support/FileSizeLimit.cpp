/*
 * Lowers the file size limit for a scope and restores it afterwards.
 */
#include "FileSizeLimit.h"

ScopedFileSizeLimit::ScopedFileSizeLimit(rlim_t bytes)
{
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_previous);
    // The hard limit stays, so the destructor can raise the soft one again.
    const rlimit limited{bytes, m_previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousHandler);
}
