/*
 * Sums up a section from its own record and its exercises' results, then compares that summary
 * with a due date.
 */
#include "SectionState.h"

#include "DayDate.h"
#include "ResultMark.h"
#include "SectionMark.h"

bool isPassedResult(std::uint8_t kindRes, std::int32_t markRes)
{
    return kindRes == KindResViewed || kindRes == KindResPercentPassed || (kindRes == KindResPassFail && markRes != 0);
}

int SectionState::schoolMark() const
{
    return percentage ? common::schoolMarkOfPassedPercentage(*percentage) : 0;
}

SectionState sectionStateOf(const StoredResult &section, const std::vector<StoredResult> &exercises)
{
    // The completion checks take a report record, so one is made with just the kind and mark; the
    // rest stays zero.
    TRecReport record{};
    record.KindRes = section.kind;
    record.MarkRes = section.mark;
    SectionState state;
    state.completed = isCompletedSection(record);
    if (state.completed && !isCompletedWithoutMark(record))
        state.percentage = section.mark;
    state.exercises = static_cast<int>(exercises.size());
    double newest = 0;
    for (const StoredResult &exercise : exercises) {
        state.passed += isPassedResult(exercise.kind, exercise.mark);
        // A failed exercise moves the newest day as well, though it does not count as passed.
        if (exercise.kind != KindResNotDone && exercise.date > newest)
            newest = exercise.date;
    }
    if (newest > 0)
        state.lastDay = dateOfDayCount(newest);
    return state;
}

DueState dueStateOf(const SectionState &state, QDate due, QDate today)
{
    if (!due.isValid())
        return DueState::None;
    // Due on the 10th, a last day of the 10th is InTime and the 11th is Late. Completed without
    // any dated result, the section counts as InTime.
    if (state.completed)
        return state.lastDay.isValid() && state.lastDay > due ? DueState::Late : DueState::InTime;
    return today > due ? DueState::Overdue : DueState::Pending;
}
