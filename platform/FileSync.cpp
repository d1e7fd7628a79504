/*
 * Flushes Qt's buffer first, because fsync covers only data already handed to the system.
 */
#include "FileSync.h"

#include <QFileDevice>

#include <unistd.h>

namespace platform {

bool syncFile(QFileDevice &file)
{
    if (!file.flush())
        return false;
    const int descriptor = file.handle();
    return descriptor >= 0 && ::fsync(descriptor) == 0;
}

} // namespace platform
