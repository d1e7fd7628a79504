#pragma once

#include <QString>

#include <optional>

namespace platform {

// A plain file's modification time and size, compared as numbers: telling whether a file
// changed since it was last read must cost less than reading it.
struct FileStatus {
    qint64 modified = 0; // nanoseconds since the epoch
    qint64 size = 0;

    bool operator==(const FileStatus &) const = default;
};

// Empty unless `path` is a plain file.
std::optional<FileStatus> fileStatus(const QString &path);

} // namespace platform
