/*
 * Stores two sets of records as back-to-back progress files and splits them again by the size that
 * the first one's header declares.
 */
#include "SessionChanges.h"

using common::Expected;

QByteArray sessionChangesBytes(const SessionChanges &changes)
{
    return progressFileBytes(changes.stored) + progressFileBytes(changes.asRead);
}

Expected<SessionChanges> readSessionChanges(QByteArrayView bytes)
{
    using Result = Expected<SessionChanges>;
    const std::uint64_t storedSize = declaredProgressFileSize(bytes);
    // Two stored records put the split at byte 2152. Comparing in 64 bits before narrowing keeps
    // the split within the bytes; an empty second part still needs its 24-byte header.
    if (storedSize == 0 || storedSize > static_cast<std::uint64_t>(bytes.size()))
        return Result::failure(QStringLiteral("the stored records are cut short"));
    const auto splitAt = static_cast<qsizetype>(storedSize);
    auto stored = readProgressFile(bytes.first(splitAt));
    if (!stored)
        return Result::failure(QStringLiteral("the stored records: %1").arg(stored.error()));
    auto asRead = readProgressFile(bytes.sliced(splitAt));
    if (!asRead)
        return Result::failure(QStringLiteral("the records as read: %1").arg(asRead.error()));
    // An as-read record is only the starting point of a stored one and means nothing alone.
    for (const auto &entry : asRead.value()) {
        if (!stored.value().contains(entry.first))
            return Result::failure(QStringLiteral("a record as read of (%1, %2) was never stored")
                                       .arg(entry.first.first)
                                       .arg(entry.first.second));
    }
    return SessionChanges{std::move(stored).value(), std::move(asRead).value()};
}
