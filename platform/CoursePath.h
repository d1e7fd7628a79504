#pragma once

#include "DriveTable.h"

#include <QString>
#include <QStringView>

namespace platform {

// Turns a course path (backslashes, an optional drive letter) into a host path:
// backslashes become slashes, "X:" becomes the drive's root, and a component that does
// not exist with its exact letter case is matched case-insensitively against the folder.
// Empty when the path names a drive letter that the table does not know.
QString hostPath(QStringView coursePath, const DriveTable &drives);
QString hostPath(QStringView coursePath);

// The same for a zero-terminated code page 1251 text, as the outside modules pass paths.
QString hostPathFromCp1251(const char *coursePath);

} // namespace platform
