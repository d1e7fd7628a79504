/*
 * Picks the test for the current result by the kind of the stored one, and calls askToKeep only
 * when a lower mark would replace a better one.
 */
#include "ResultMerge.h"

#include "U_ReportDataType.h"

bool storesNewResult(const TRecReport &stored, const TRecReport &current, const std::function<bool()> &askToKeep)
{
    switch (stored.KindRes) {
    case KindResNotDone:
    case KindResInstructionOnly:
        return true;
    case KindResViewed:
        return countsAsDone(current.KindRes);
    case KindResPassFail:
        if (stored.MarkRes <= 0) // a stored fail gives way to any attempt that did something
            return countsAsDone(current.KindRes);
        if (current.KindRes != KindResPassFail)
            return false;
        return current.MarkRes > 0 || !askToKeep();
    case KindResPercentPassed:
    case KindResPercentFailed:
        // With 80 stored, another 80 replaces it unasked, while 70 does so only when askToKeep
        // answers false.
        return current.MarkRes >= stored.MarkRes || !askToKeep();
    default:
        return false;
    }
}
