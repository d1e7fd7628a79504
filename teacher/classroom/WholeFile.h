#pragma once

#include "Expected.h"

#include <QByteArray>
#include <QString>

// Writes `bytes` as the file `path` whole or not at all: under a temporary name, flushed,
// renamed over the old file and the folder synced, so that a crash or a full disk leaves
// the old file (or none) and never half of the new one. The failure names the file.
//
// A file of the course folder is shared with the class's group like its folder
// (SharedFolderModes.h); a report the teacher saves elsewhere is left as the system makes it.
enum class FileSharing { AsTheSystemMakesIt, LikeItsCourseFolder };
common::Outcome writeWholeFile(const QString &path, const QByteArray &bytes,
                               FileSharing sharing = FileSharing::AsTheSystemMakesIt);
