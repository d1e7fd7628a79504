#pragma once

#include <QString>

namespace platform {

// Where the work that could not be written into a pupil's folder waits on this computer,
// for this account: <local state folder>/MirvellEnglish/recovery, and in it the files of
// one pupil's folder under one name, so that everything waiting for a folder lies together.
QString recoveryFolder();
// That name: a digest of the folder's path as this computer sees it (the real path where
// the folder is there).
QString recoveryName(const QString &pupilFolder);

} // namespace platform
