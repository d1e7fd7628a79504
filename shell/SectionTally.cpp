/*
 * Gathers sums and counts record by record and works out the mark only when asked, so the records
 * may come in any order.
 */
#include "SectionTally.h"

#include <cmath>

namespace {

std::int32_t roundedHalfToEven(double value)
{
    return static_cast<std::int32_t>(std::nearbyint(value)); // the default rounding goes to the even neighbour
}

} // namespace

void SectionTally::add(const TRecReport &record)
{
    if (!countsAsFinished(record.KindRes))
        m_unfinished = true;
    if (isGraded(record.KindRes)) {
        m_gradedSum += record.MarkRes;
        ++m_graded;
    } else if (record.KindRes == KindResPassFail) {
        ++m_passFail;
        m_passes += record.MarkRes != 0;
    }
}

std::optional<std::int32_t> SectionTally::mark() const
{
    if (m_unfinished)
        return std::nullopt;
    // Graded marks win over passes and fails: 80 and 85 give 82.5, which rounds to 82.
    if (m_graded > 0)
        return roundedHalfToEven(static_cast<double>(m_gradedSum) / m_graded);
    // Two passes of three give 66.67, so 67.
    if (m_passFail > 0)
        return roundedHalfToEven(100.0 * m_passes / m_passFail);
    return SectionWithoutMark;
}
