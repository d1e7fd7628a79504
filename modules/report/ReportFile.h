#pragma once

#include "Expected.h"
#include "U_ReportDataType.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <map>
#include <utility>

// A pupil's progress: one record per node (section, item), in node order.
using NodeKey = std::pair<std::int32_t, std::int32_t>;
using ProgressRecords = std::map<NodeKey, TRecReport>;

// The progress file: a 24-byte header (the magic "MIRVREP1", then little-endian 32-bit
// version 1, record size 1056, record count and a zero), then for each record its
// section and item (32-bit each) and its 1056 bytes. The file's size must be exactly
// what the header says.
inline constexpr char ProgressFileName[] = "Progress.rep";

// Sections count from 1 and items from 0 (the section itself): no other pair names a
// node of a course, so none is stored or read back.
inline bool isCourseNode(NodeKey node)
{
    return node.first >= 1 && node.second >= 0;
}

QByteArray progressFileBytes(const ProgressRecords &records);

// Fails, saying why, for a wrong header, a wrong size, a node out of order or twice.
platform::Expected<ProgressRecords> readProgressFile(QByteArrayView bytes);
