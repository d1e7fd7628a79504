/*
 * Collects the attempts that carry a graded result from the answer log's index, grouped by section
 * and exercise in the log's order; an exercise without one gets no key.
 */
#include "GradedAttempts.h"

#include "AnswerLog.h"
#include "U_ReportDataType.h"

GradedAttempts gradedAttemptsOf(const QString &pupilFolder)
{
    GradedAttempts graded;
    for (const AnswerLogIndex::Entry &entry : AnswerLog(pupilFolder).index().attempts) {
        const AttemptHead &head = entry.head;
        if (!head.result || !isGraded(head.result->kind))
            continue;
        graded[{head.section, head.exercise}].push_back(
            {head.day, head.result->mark, head.result->kind == KindResPercentPassed});
    }
    return graded;
}
