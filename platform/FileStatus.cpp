/*
 * Reads a file's time and size with one stat call, which follows symbolic links, so a link to a
 * plain file is accepted.
 */
#include "FileStatus.h"

#include <QFile>

#include <sys/stat.h>

namespace platform {

std::optional<FileStatus> fileStatus(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileStatus{static_cast<qint64>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
                      static_cast<qint64>(status.st_size)};
}

} // namespace platform
