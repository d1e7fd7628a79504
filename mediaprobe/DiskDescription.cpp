/*
 * Reads the disk count from the first line, settles whether the disk number can exist, and only
 * then walks the descriptions one by one up to that disk, since they can be reached only in
 * sequence.
 */
#include "DiskDescription.h"

#include "DescriptionLines.h"

DiskLookup lookUpDisk(QByteArrayView text, std::int32_t number, std::int32_t earlierCount)
{
    DescriptionLines lines(text);
    DiskLookup lookup;
    const auto count = lines.nextInteger();
    lookup.countRead = count.has_value();
    lookup.diskCount = count.value_or(earlierCount);
    if (lookup.diskCount == 0) {
        lookup.outcome = DiskLookup::NoDisks;
        return lookup;
    }
    if (number < 1 || number > lookup.diskCount) {
        lookup.outcome = DiskLookup::NoSuchDisk;
        return lookup;
    }
    // Every description before the one asked for must be complete and valid too.
    for (std::int32_t disk = 1; disk <= number; ++disk) {
        const auto root = lines.next();
        const auto testFile = lines.next();
        const auto testSize = lines.nextInteger();
        const auto unused = lines.nextInteger();
        if (!root || !testFile || !testSize || !unused) {
            lookup.outcome = DiskLookup::DescriptionBroken;
            return lookup;
        }
        lookup.description = {*root, *testFile, *testSize};
    }
    lookup.outcome = DiskLookup::Described;
    return lookup;
}
