#pragma once

#include "SectionMark.h"
#include "U_ReportDataType.h"

#include <cstdint>
#include <optional>

// A section's total, counted over its exercises' records one at a time. The mark exists
// once no exercise is unfinished (countsAsFinished): the mean of the graded marks
// rounded half to even. A section graded only by pass and fail takes the share of passes
// in percent, and one with neither is completed without a mark (SectionWithoutMark).
class SectionTally {
public:
    void add(const TRecReport &exerciseRecord);
    std::optional<std::int32_t> mark() const;

private:
    bool m_unfinished = false;
    long long m_gradedSum = 0;
    int m_graded = 0;
    int m_passFail = 0;
    int m_passes = 0;
};
