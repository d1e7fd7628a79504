/*
 * Turns a pupil's records into the bytes of a progress file and back. Reading rests on
 * progressFileFault, which examines the bytes and reports the first fault in numbers;
 * checkProgressFile puts that into words, and readProgressFile builds the map only after the check
 * has passed. forEachProgressRecord checks nothing itself and relies on its caller for that. A
 * change to the layout must be made in the writer, the check and the fixed offsets alike.
 */
#include "ReportFile.h"

#include <QtEndian>

#include <cstring>

using common::Expected;
using common::Outcome;

namespace {

constexpr char Magic[8] = {'M', 'I', 'R', 'V', 'R', 'E', 'P', '1'};
constexpr std::uint32_t Version = 1;

void appendUint32(QByteArray &bytes, std::uint32_t value)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

std::uint32_t uint32At(const char *data)
{
    return qFromLittleEndian<std::uint32_t>(data);
}

NodeKey nodeAt(const char *entry)
{
    return {static_cast<std::int32_t>(uint32At(entry)), static_cast<std::int32_t>(uint32At(entry + 4))};
}

} // namespace

QByteArray progressFileBytes(const ProgressRecords &records)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(ProgressHeaderSize + records.size() * ProgressEntrySize));
    bytes.append(Magic, sizeof Magic);
    appendUint32(bytes, Version);
    appendUint32(bytes, sizeof(TRecReport));
    appendUint32(bytes, static_cast<std::uint32_t>(records.size()));
    appendUint32(bytes, 0);
    // The map iterates in ascending node order without repeats, which is just what the check
    // demands of the entries.
    for (const auto &[node, record] : records) {
        appendUint32(bytes, static_cast<std::uint32_t>(node.first));
        appendUint32(bytes, static_cast<std::uint32_t>(node.second));
        // The record goes in as it lies in memory; only the header and the node numbers are put
        // into little-endian order here.
        bytes.append(reinterpret_cast<const char *>(&record), sizeof record);
    }
    return bytes;
}

std::uint64_t declaredProgressFileSize(QByteArrayView bytes)
{
    if (static_cast<std::size_t>(bytes.size()) < ProgressHeaderSize)
        return 0;
    // Computed in 64 bits, since a damaged count may be as large as 32 bits allow. With 1056-byte
    // records, a count of 2 gives 24 + 2 * 1064 = 2152.
    return ProgressHeaderSize + std::uint64_t{uint32At(bytes.data() + 16)} * ProgressEntrySize;
}

ProgressFileFault progressFileFault(QByteArrayView bytes)
{
    using Kind = ProgressFileFault::Kind;
    ProgressFileFault fault;
    fault.size = static_cast<std::uint64_t>(bytes.size());
    // Returns the fault with the numbers gathered so far, so those of later checks are still zero.
    const auto found = [&](Kind kind) {
        fault.kind = kind;
        return fault;
    };
    // Must come first: the checks below read header fields up to byte 24.
    if (fault.size < ProgressHeaderSize)
        return found(Kind::ShorterThanHeader);
    const char *data = bytes.data();
    if (std::memcmp(data, Magic, sizeof Magic) != 0)
        return found(Kind::NoMark);
    if (uint32At(data + 8) != Version || uint32At(data + 12) != sizeof(TRecReport) || uint32At(data + 20) != 0)
        return found(Kind::UnknownFormat);
    fault.count = uint32At(data + 16);
    if (fault.count > MaxProgressRecords)
        return found(Kind::TooManyRecords);
    fault.needed = declaredProgressFileSize(bytes);
    // An exact match is what keeps the loop below, and later forEachProgressRecord, inside the
    // bytes: `count` entries fit with nothing left over.
    if (fault.size != fault.needed)
        return found(Kind::WrongSize);

    const char *entry = data + ProgressHeaderSize;
    NodeKey previous{0, 0};
    for (std::uint64_t i = 0; i < fault.count; ++i, entry += ProgressEntrySize) {
        const NodeKey node = nodeAt(entry);
        fault.record = i + 1;
        fault.node = node;
        if (!isCourseNode(node))
            return found(Kind::NoNode);
        // Strictly ascending, so a repeated node fails too: (1, 2) followed by (1, 2) is out of
        // order, while (1, 2) followed by (2, 0) is fine. The first entry has nothing before it to
        // compare with.
        if (i > 0 && !(previous < node))
            return found(Kind::OutOfOrder);
        previous = node;
    }
    // A fresh value, because `fault` still carries the size and the last record looked at.
    return ProgressFileFault{};
}

Outcome checkProgressFile(QByteArrayView bytes)
{
    using Kind = ProgressFileFault::Kind;
    const ProgressFileFault fault = progressFileFault(bytes);
    switch (fault.kind) {
    case Kind::None:
        return Outcome(std::monostate{});
    case Kind::ShorterThanHeader:
        return Outcome::failure(QStringLiteral("the file is %1 bytes long, shorter than its header").arg(fault.size));
    case Kind::NoMark:
        return Outcome::failure(QStringLiteral("the file does not start with the progress file's mark"));
    case Kind::UnknownFormat:
        return Outcome::failure(QStringLiteral("the header names an unknown version or record size"));
    case Kind::TooManyRecords:
        return Outcome::failure(QStringLiteral("the header counts %1 records, more than any course has").arg(fault.count));
    case Kind::WrongSize:
        return Outcome::failure(
            QStringLiteral("the file is %1 bytes long; %2 records need %3").arg(fault.size).arg(fault.count).arg(fault.needed));
    case Kind::NoNode:
        return Outcome::failure(
            QStringLiteral("record %1 names no node (%2, %3)").arg(fault.record).arg(fault.node.first).arg(fault.node.second));
    case Kind::OutOfOrder:
        return Outcome::failure(QStringLiteral("record %1 is out of order or repeated").arg(fault.record));
    }
    return Outcome::failure(QStringLiteral("the file is damaged"));
}

void forEachProgressRecord(QByteArrayView checkedBytes, const std::function<void(NodeKey, const TRecReport &)> &take)
{
    const char *entry = checkedBytes.data() + ProgressHeaderSize;
    const std::uint32_t count = uint32At(checkedBytes.data() + 16);
    // One record is reused for all entries, so `take` must copy what it wants to keep. Copying the
    // bytes out also avoids reading a record at an address that may not be aligned for it.
    TRecReport record;
    for (std::uint32_t i = 0; i < count; ++i, entry += ProgressEntrySize) {
        std::memcpy(&record, entry + 8, sizeof record);
        take(nodeAt(entry), record);
    }
}

Expected<ProgressRecords> readProgressFile(QByteArrayView bytes)
{
    if (auto checked = checkProgressFile(bytes); !checked)
        return Expected<ProgressRecords>::failure(checked.error());
    ProgressRecords records;
    // The entries are known to be in order, so each belongs at the end of the map and the hint
    // spares a search.
    forEachProgressRecord(bytes, [&](NodeKey node, const TRecReport &record) { records.emplace_hint(records.end(), node, record); });
    return records;
}
