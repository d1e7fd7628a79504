#pragma once

#include <QString>

namespace platform {

// Gives the file `existing` a second name `link` in the same file system; false, with
// `error` saying why, when the name exists or the file system has no hard links.
bool makeHardLink(const QString &existing, const QString &link, QString &error);

} // namespace platform
