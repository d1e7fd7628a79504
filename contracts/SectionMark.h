#pragma once

#include "U_ReportDataType.h"

#include <cstdint>

// The mark of a completed section that holds nothing graded: no percentage can be given,
// and none is shown (a 100 would read as "excellent" to a pupil and a teacher). The
// section is still completed (KindResPercentPassed), as the order of work needs.
inline constexpr std::int32_t SectionWithoutMark = -1;

constexpr bool isCompletedWithoutMark(const TRecReport &sectionRecord)
{
    return isCompletedSection(sectionRecord) && sectionRecord.MarkRes == SectionWithoutMark;
}
