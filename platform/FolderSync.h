#pragma once

#include <QString>

namespace platform {

// Makes a rename inside `folder` durable: flushes the folder's own entry list to disk.
bool syncFolder(const QString &folder);

} // namespace platform
