#pragma once

#include "ShortString.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Result kinds of a progress record.
enum : std::uint8_t {
    KindResNotDone = 0,
    KindResViewed = 1,
    KindResPassFail = 2,
    KindResPercentPassed = 3,
    KindResPercentFailed = 4,
    KindResInstructionOnly = 5,
};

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
