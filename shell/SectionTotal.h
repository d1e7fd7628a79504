#pragma once

#include "U_ReportDataType.h"

#include <cstdint>
#include <optional>

// The section's mark once none of its exercises is unfinished (kinds 0, 4 and 5 are
// unfinished): the mean of its graded marks (kinds 3 and 4) rounded half to even. A
// section graded only by pass and fail takes the share of passes in percent, and one
// with neither 100, so that it can be completed too. Empty while an exercise is
// unfinished. The exercises' records are added one at a time.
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

// Whether a new result replaces the stored one. `askToKeep` asks the pupil whether to
// keep a better stored mark; it answers true to keep it.
template <typename AskToKeep>
bool storesNewResult(const TRecReport &stored, const TRecReport &current, AskToKeep askToKeep);

inline bool isUnfinished(std::uint8_t kind)
{
    return kind == KindResNotDone || kind == KindResPercentFailed || kind == KindResInstructionOnly;
}

template <typename AskToKeep>
bool storesNewResult(const TRecReport &stored, const TRecReport &current, AskToKeep askToKeep)
{
    switch (stored.KindRes) {
    case KindResNotDone:
    case KindResInstructionOnly:
        return true;
    case KindResViewed:
        return current.KindRes != KindResNotDone && current.KindRes != KindResInstructionOnly;
    case KindResPassFail:
        if (stored.MarkRes <= 0) // a stored fail gives way to any attempt that did something
            return current.KindRes != KindResNotDone && current.KindRes != KindResInstructionOnly;
        if (current.KindRes != KindResPassFail)
            return false;
        return current.MarkRes > 0 || !askToKeep();
    case KindResPercentPassed:
    case KindResPercentFailed:
        return current.MarkRes >= stored.MarkRes || !askToKeep();
    default:
        return false;
    }
}
