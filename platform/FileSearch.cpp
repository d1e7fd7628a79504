/*
 * Resolves a course path to a host path and describes the entry found there. An unknown drive and
 * a missing entry both give an empty result.
 */
#include "FileSearch.h"

#include "CoursePath.h"

#include <QFileInfo>

namespace platform {

std::optional<FoundFile> findFile(QStringView coursePath, const DriveTable &drives)
{
    const QString path = hostPath(coursePath, drives);
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    FoundFile found;
    found.hostPath = info.filePath();
    found.isFolder = info.isDir();
    // A file of 5368709120 bytes (5 GiB) is reported as 1073741824.
    found.size = found.isFolder ? 0 : static_cast<std::uint32_t>(static_cast<quint64>(info.size()) & 0xFFFFFFFFu);
    return found;
}

std::optional<FoundFile> findFile(QStringView coursePath)
{
    return findFile(coursePath, DriveTable::current());
}

} // namespace platform
