#include "StateFolder.h"

#include <QDir>

namespace platform {

QString localStateFolder()
{
    // A relative value is invalid by the XDG rules and must be ignored.
    const QString configured = qEnvironmentVariable("XDG_STATE_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return QDir::cleanPath(configured);
    return QDir(QDir::homePath()).filePath(QStringLiteral(".local/state"));
}

} // namespace platform
