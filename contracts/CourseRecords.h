#pragma once

#include "ModuleFunctions.h"

namespace courseRecords {

// The course's sections, a section's exercises, a node and the current pupil's record of
// it, read afresh through the course database's and the progress report's exported
// functions; each caller keeps the (section, item) pair itself.
inline TRecNode nodeOf(std::int32_t section, std::int32_t item)
{
    TRecNode node;
    GetNodeExec(section, item, &node);
    return node;
}

inline std::int32_t sectionCount()
{
    return GetCount(1, SectionCount);
}

inline std::int32_t exerciseCount(std::int32_t section)
{
    return GetCount(section, ExerciseCount);
}

inline TRecReport progressOf(std::int32_t section, std::int32_t item)
{
    TRecReport record;
    GetRepExec(&record, section, item);
    return record;
}

} // namespace courseRecords
