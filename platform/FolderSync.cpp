/*
 * Opens a folder read-only, just to have a descriptor for fsync, and closes it whether or not that
 * succeeded.
 */
#include "FolderSync.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

bool syncFolder(const QString &folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

} // namespace platform
