#pragma once

#include "DriveTable.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace platform {

struct FoundFile {
    QString hostPath;
    std::uint32_t size = 0; // the low 32 bits of the size, as the old file search reported it
    bool isFolder = false;
};

// Looks up the one entry that a course path names, whatever its attributes (hidden,
// read-only, a folder). The name is taken literally: no wildcard expansion.
std::optional<FoundFile> findFile(QStringView coursePath, const DriveTable &drives);
std::optional<FoundFile> findFile(QStringView coursePath);

} // namespace platform
