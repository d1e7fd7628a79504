/*
 * Merges the report on disk with a session's records: takeRecordOnDisk settles each disk node in
 * both maps, then mergeReports lays the remaining stores over the result.
 */
#include "ProgressMerge.h"

#include <cmath>

bool endsOnLaterDay(const TRecReport &other, const TRecReport &mine)
{
    // Only the day counts: the lesson runner stores whole days, and a module may not.
    return std::floor(other.DateEnd) > std::floor(mine.DateEnd);
}

bool diskRecordWins(const TRecReport *onDisk, const TRecReport *asRead, const TRecReport &stored)
{
    if (!onDisk)
        return false;
    // A record on disk where none was read counts as stored elsewhere.
    const bool storedElsewhereToo = !asRead || !sameRecord(*onDisk, *asRead);
    return storedElsewhereToo && endsOnLaterDay(*onDisk, stored);
}

void takeRecordOnDisk(NodeKey node, const TRecReport &onDisk, ProgressRecords &read, ProgressRecords &stored)
{
    // The store is judged before read takes the disk's record: done the other way round, the disk
    // would look unchanged and a later record from another session would never win.
    const auto wasRead = read.find(node);
    if (const auto mine = stored.find(node); mine != stored.end()) {
        if (diskRecordWins(&onDisk, wasRead == read.end() ? nullptr : &wasRead->second, mine->second))
            stored.erase(mine);
    }
    if (wasRead == read.end())
        read.emplace(node, onDisk);
    else
        wasRead->second = onDisk;
}

ProgressRecords mergeReports(const ProgressRecords &onDisk, ProgressRecords read, ProgressRecords stored)
{
    for (const auto &[node, record] : onDisk)
        takeRecordOnDisk(node, record, read, stored);
    for (auto &[node, record] : stored)
        read.insert_or_assign(node, record);
    return read;
}
