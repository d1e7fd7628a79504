/*
 * Turns the stored result and the logged attempts of one exercise into a journal cell, and gives a
 * cell its colour, its passed state and its sorting number. The attempts are searched from the
 * newest back, once for the last that gave a result and once for the one the stored result came
 * from, both comparing whole days. Where a cell has a section state, that state decides instead of
 * kind and mark.
 */
#include "JournalCell.h"

#include "DayDate.h"

#include <algorithm>

namespace {

bool sameResult(const TRecReport &stored, const AttemptResult &result)
{
    return stored.KindRes == result.kind && stored.MarkRes == result.mark;
}

} // namespace

bool isNewerThanStored(const TRecReport &stored, const AttemptHead &attempt)
{
    if (!attempt.result)
        return false;
    if (stored.KindRes == KindResNotDone)
        return true;
    const QDate storedDay = dateOfDayCount(stored.DateBegin);
    // A stored date that gives no valid day cannot be compared, so the attempt counts as newer.
    if (!storedDay.isValid() || attempt.day > storedDay)
        return true;
    return attempt.day == storedDay && !sameResult(stored, *attempt.result);
}

JournalCell journalCellOf(const TRecReport &stored, const std::vector<AttemptHead> &attempts)
{
    JournalCell cell;
    cell.kind = stored.KindRes;
    cell.mark = stored.MarkRes;
    cell.date = stored.DateBegin;
    cell.attempts = static_cast<int>(attempts.size());
    // Attempts without a result count in the total but are skipped here: of 70, 90 and one without
    // a result, the 90 is compared and attempts is 3.
    const auto lastWithResult = std::find_if(attempts.rbegin(), attempts.rend(),
                                             [](const AttemptHead &attempt) { return attempt.result.has_value(); });
    if (lastWithResult != attempts.rend())
        cell.newerAttempt = isNewerThanStored(stored, *lastWithResult);
    return cell;
}

int storedAttemptIndex(const TRecReport &stored, const std::vector<AttemptHead> &attempts)
{
    const QDate storedDay = dateOfDayCount(stored.DateBegin);
    // The index is signed so that the loop can end below 0.
    for (int i = static_cast<int>(attempts.size()) - 1; i >= 0; --i) {
        const AttemptHead &attempt = attempts[static_cast<std::size_t>(i)];
        if (attempt.result && sameResult(stored, *attempt.result) && attempt.day == storedDay)
            return i;
    }
    return -1;
}

QColor journalCellColour(std::uint8_t kind, std::int32_t mark)
{
    if (isPassedResult(kind, mark))
        return QColor(0xDC, 0xF0, 0xDC);
    if (kind == KindResPercentFailed || kind == KindResPassFail)
        return QColor(0xF8, 0xD7, 0xD7);
    if (kind == KindResInstructionOnly)
        return QColor(0xE6, 0xE6, 0xE6);
    return QColor();
}

int sortingMark(std::uint8_t kind, std::int32_t mark)
{
    switch (kind) {
    case KindResPercentPassed:
    case KindResPercentFailed:
        return mark;
    case KindResPassFail:
        return mark != 0 ? 100 : 0;
    case KindResViewed:
        return 100;
    case KindResInstructionOnly:
        return -1;
    default:
        return -2;
    }
}

bool isPassedCell(const JournalCell &cell)
{
    return cell.section ? cell.section->completed : isPassedResult(cell.kind, cell.mark);
}

int sortingMarkOf(const JournalCell &cell)
{
    if (!cell.section)
        return sortingMark(cell.kind, cell.mark);
    // Completion is asked first, so an unfinished section gets -2 whatever percentage it may hold.
    if (!cell.section->completed)
        return sortingMark(KindResNotDone, 0);
    return cell.section->percentage ? *cell.section->percentage : sortingMark(KindResViewed, 0);
}
