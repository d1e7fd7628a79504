#pragma once

#include "Expected.h"
#include "U_ReportDataType.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <cstring>
#include <functional>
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
inline constexpr std::size_t ProgressHeaderSize = 24;
inline constexpr std::size_t ProgressEntrySize = 8 + sizeof(TRecReport);

// A report holds at most as many records as a course of 256 sections of 255 exercises
// each has nodes (with the sections' own records): far more than any course fills. A
// larger file can only be damage, and is refused before it is read into memory.
inline constexpr std::size_t MaxProgressRecords = 256 * (255 + 1);
inline constexpr std::size_t MaxProgressFileSize = ProgressHeaderSize + MaxProgressRecords * ProgressEntrySize;

// Sections count from 1 and items from 0 (the section itself): no other pair names a
// node of a course, so none is stored or read back.
inline bool isCourseNode(NodeKey node)
{
    return node.first >= 1 && node.second >= 0;
}

inline bool sameRecord(const TRecReport &a, const TRecReport &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

QByteArray progressFileBytes(const ProgressRecords &records);

// What is wrong with a progress file's bytes, for a reader that words it for its own
// users; the numbers say how far the file is from what its header promises.
struct ProgressFileFault {
    enum class Kind {
        None,
        ShorterThanHeader, // `size`
        NoMark,            // it does not start with the progress file's mark
        UnknownFormat,     // another version or record size
        TooManyRecords,    // `count`
        WrongSize,         // `size` bytes, but `count` records need `needed`
        NoNode,            // record `record` (from 1) names (`node`)
        OutOfOrder,        // record `record` is out of order or repeated
    };
    Kind kind = Kind::None;
    std::uint64_t size = 0;
    std::uint64_t count = 0;
    std::uint64_t needed = 0;
    std::uint64_t record = 0;
    NodeKey node{0, 0};
};
ProgressFileFault progressFileFault(QByteArrayView bytes);

// Fails, saying why, for a wrong header, a wrong size, too many records, a node out of
// order or twice.
common::Outcome checkProgressFile(QByteArrayView bytes);
common::Expected<ProgressRecords> readProgressFile(QByteArrayView bytes);

// Hands each record of a file that checkProgressFile accepted to `take`, in node order,
// without building a report of them.
void forEachProgressRecord(QByteArrayView checkedBytes, const std::function<void(NodeKey, const TRecReport &)> &take);

// The size that a progress file starting with `bytes` declares in its header; 0 when
// `bytes` is shorter than a header.
std::uint64_t declaredProgressFileSize(QByteArrayView bytes);
