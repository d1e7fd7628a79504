#include "ReportFile.h"

#include <QtEndian>

#include <cstring>

using platform::Expected;

namespace {

constexpr char Magic[8] = {'M', 'I', 'R', 'V', 'R', 'E', 'P', '1'};
constexpr std::uint32_t Version = 1;
constexpr std::size_t HeaderSize = 24;
constexpr std::size_t EntrySize = 8 + sizeof(TRecReport);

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

} // namespace

QByteArray progressFileBytes(const ProgressRecords &records)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(HeaderSize + records.size() * EntrySize));
    bytes.append(Magic, sizeof Magic);
    appendUint32(bytes, Version);
    appendUint32(bytes, sizeof(TRecReport));
    appendUint32(bytes, static_cast<std::uint32_t>(records.size()));
    appendUint32(bytes, 0);
    for (const auto &[node, record] : records) {
        appendUint32(bytes, static_cast<std::uint32_t>(node.first));
        appendUint32(bytes, static_cast<std::uint32_t>(node.second));
        bytes.append(reinterpret_cast<const char *>(&record), sizeof record);
    }
    return bytes;
}

Expected<ProgressRecords> readProgressFile(QByteArrayView bytes)
{
    using Result = Expected<ProgressRecords>;
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    if (size < HeaderSize)
        return Result::failure(QStringLiteral("the file is %1 bytes long, shorter than its header").arg(size));
    const char *data = bytes.data();
    if (std::memcmp(data, Magic, sizeof Magic) != 0)
        return Result::failure(QStringLiteral("the file does not start with the progress file's mark"));
    if (uint32At(data + 8) != Version || uint32At(data + 12) != sizeof(TRecReport) || uint32At(data + 20) != 0)
        return Result::failure(QStringLiteral("the header names an unknown version or record size"));
    const std::uint64_t count = uint32At(data + 16);
    if (size != HeaderSize + count * EntrySize)
        return Result::failure(
            QStringLiteral("the file is %1 bytes long; %2 records need %3").arg(size).arg(count).arg(HeaderSize + count * EntrySize));

    ProgressRecords records;
    const char *entry = data + HeaderSize;
    for (std::uint64_t i = 0; i < count; ++i, entry += EntrySize) {
        const NodeKey node{static_cast<std::int32_t>(uint32At(entry)), static_cast<std::int32_t>(uint32At(entry + 4))};
        if (!isCourseNode(node))
            return Result::failure(QStringLiteral("record %1 names no node (%2, %3)").arg(i + 1).arg(node.first).arg(node.second));
        if (!records.empty() && !(records.rbegin()->first < node))
            return Result::failure(QStringLiteral("record %1 is out of order or repeated").arg(i + 1));
        TRecReport record;
        std::memcpy(&record, entry + 8, sizeof record);
        records.emplace_hint(records.end(), node, record);
    }
    return records;
}
