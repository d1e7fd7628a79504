/*
 * Wraps the link system call, which never replaces an existing name; `error` is left untouched on
 * success.
 */
#include "HardLink.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace platform {

bool makeHardLink(const QString &existing, const QString &link, QString &error)
{
    if (::link(QFile::encodeName(existing).constData(), QFile::encodeName(link).constData()) == 0)
        return true;
    error = qt_error_string(errno);
    return false;
}

} // namespace platform
