#pragma once

// Progress records that tell themselves apart by every byte, shared by the report's tests
// and the helper program they run as a second workstation.

#include "ReportFile.h"

#include <cstring>

inline TRecReport patternedRecord(int seed)
{
    TRecReport record;
    auto *bytes = reinterpret_cast<std::uint8_t *>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed * 31 + i * 7);
    return record;
}

// The same, ended on a given day.
inline TRecReport patternedRecord(int seed, double dateEnd)
{
    TRecReport record = patternedRecord(seed);
    record.DateEnd = dateEnd;
    return record;
}

// A saved report of `count` records in sections from `firstSection` on, ten to a section.
inline ProgressRecords patternedReport(int count, int firstSection = 1)
{
    ProgressRecords records;
    for (int i = 0; i < count; ++i)
        records[{firstSection + i / 10, i % 10}] = patternedRecord(i);
    return records;
}

// The store loop of the helper program: step j stores this record at this node, so that
// the report after step j is known to whoever counts the steps.
inline NodeKey loopNode(int step)
{
    return {1 + step % 3, 1 + step % 4};
}

inline TRecReport loopRecord(int step)
{
    return patternedRecord(1000 + step, 45000 + step);
}
