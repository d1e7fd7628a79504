#pragma once

#include "ShortString.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Result kinds of a progress record; MarkRes is a pass (not 0) or a fail (0) for
// KindResPassFail and a percentage for the two graded kinds. Kinds above 5 are no result
// the course defines.
enum : std::uint8_t {
    KindResNotDone = 0,
    KindResViewed = 1,
    KindResPassFail = 2,
    KindResPercentPassed = 3,
    KindResPercentFailed = 4,
    KindResInstructionOnly = 5,
};

// For the order of work: an exercise counts as done unless it was never done or only its
// instruction was viewed. A graded failure is done: it does not hold the next one back.
constexpr bool countsAsDone(std::uint8_t kindRes)
{
    return kindRes != KindResNotDone && kindRes != KindResInstructionOnly;
}

// For the completion of a section: an exercise counts as finished unless it was never
// done, only its instruction was viewed, or it was graded and failed. A failed pass/fail
// exercise is finished.
constexpr bool countsAsFinished(std::uint8_t kindRes)
{
    return countsAsDone(kindRes) && kindRes != KindResPercentFailed;
}

// A graded result, whose mark takes part in its section's percentage.
constexpr bool isGraded(std::uint8_t kindRes)
{
    return kindRes == KindResPercentPassed || kindRes == KindResPercentFailed;
}

// One pupil's result for one node (item 0: the section's own record).
// A fixed 1056-byte little-endian record; the unnamed ranges travel unchanged.
struct TRecReport {
    std::uint8_t Reserved0[8];
    std::uint8_t KindRes;
    std::uint8_t Reserved9[3];
    std::int32_t MarkRes;
    double DateBegin;
    double DateEnd;
    ShortString FileRes1;
    std::uint8_t Reserved288[512];
    ShortString FileRes2;
};

static_assert(std::is_trivially_copyable_v<TRecReport>);
static_assert(std::is_standard_layout_v<TRecReport>);
static_assert(offsetof(TRecReport, Reserved0) == 0);
static_assert(offsetof(TRecReport, KindRes) == 8);
static_assert(offsetof(TRecReport, Reserved9) == 9);
static_assert(offsetof(TRecReport, MarkRes) == 12);
static_assert(offsetof(TRecReport, DateBegin) == 16);
static_assert(offsetof(TRecReport, DateEnd) == 24);
static_assert(offsetof(TRecReport, FileRes1) == 32);
static_assert(offsetof(TRecReport, Reserved288) == 288);
static_assert(offsetof(TRecReport, FileRes2) == 800);
static_assert(sizeof(TRecReport) == 1056);

// A section's own record (item 0) says the section is completed by KindResPercentPassed,
// with the section's percentage as its mark: the one sign of completion for every reader.
constexpr bool isCompletedSection(const TRecReport &sectionRecord)
{
    return sectionRecord.KindRes == KindResPercentPassed;
}

// Marks a section's own record completed with its percentage; its other fields stay.
inline void completeSection(TRecReport &sectionRecord, std::int32_t percentage)
{
    sectionRecord.KindRes = KindResPercentPassed;
    sectionRecord.MarkRes = percentage;
}
