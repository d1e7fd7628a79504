#pragma once

#include <cstdint>
#include <vector>

// How many of an exercise's items the pupil got right.
struct Score {
    int right = 0;
    int total = 0;
};

Score scoreOf(const std::vector<bool> &itemsRight);

// The share of right items in percent, rounded to the nearest whole number with halves
// going to the even neighbour, as the shell rounds a section's mark: 69.5 is 70, 70.5 is
// 70 too. No items give 0.
std::int32_t percentageOf(Score score);

// From this percentage up an exercise is passed, unless its material sets another.
inline constexpr int DefaultPassThreshold = 70;

// What an exercise writes into the pupil's progress record.
struct Grade {
    std::uint8_t kind = 0;
    std::int32_t mark = 0;

    friend bool operator==(const Grade &, const Grade &) = default;
};

// Graded by percentage: passed (KindResPercentPassed) when the rounded percentage, the
// mark the pupil sees, is at least the threshold; failed (KindResPercentFailed) below it.
Grade gradeByPercentage(Score score, int passThreshold);

// Graded pass or fail: KindResPassFail with 1 for a pass and 0 for a fail.
Grade gradePassFail(bool passed);
