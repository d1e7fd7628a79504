/*
 * Works out a section's mark in one pass over its exercises' records: an unfinished one ends the
 * pass without a mark, otherwise the sums gathered decide which rule applies.
 */
#include "SectionTotal.h"

#include <cmath>

namespace {

std::int32_t roundedHalfToEven(double value)
{
    return static_cast<std::int32_t>(std::nearbyint(value)); // the default rounding goes to the even neighbour
}

} // namespace

std::optional<std::int32_t> sectionMark(const std::vector<TRecReport> &exerciseRecords)
{
    long long gradedSum = 0;
    int graded = 0, passFail = 0, passes = 0;
    for (const TRecReport &record : exerciseRecords) {
        if (isUnfinished(record.KindRes))
            return std::nullopt;
        if (record.KindRes == KindResPercentPassed || record.KindRes == KindResPercentFailed) {
            gradedSum += record.MarkRes;
            ++graded;
        } else if (record.KindRes == KindResPassFail) {
            ++passFail;
            passes += record.MarkRes != 0;
        }
    }
    // Marks 70 and 75 give 72.5, which rounds to 72.
    if (graded > 0)
        return roundedHalfToEven(static_cast<double>(gradedSum) / graded);
    if (passFail > 0)
        return roundedHalfToEven(100.0 * passes / passFail);
    // An empty list of records ends here too.
    return 100;
}
