/*
 * Folds one pupil's answer log into a count and a latest time per section and exercise, whatever
 * order the attempts are logged in.
 */
#include "AnswerLogSummaries.h"

#include "AnswerLog.h"

AttemptSummaries answerLogSummaries(const QString &pupilFolder)
{
    AttemptSummaries summaries;
    for (const Attempt &attempt : AnswerLog(pupilFolder).read().attempts) {
        AttemptSummary &summary = summaries[{attempt.section, attempt.exercise}];
        ++summary.attempts;
        if (!summary.last.isValid() || attempt.time > summary.last)
            summary.last = attempt.time;
    }
    return summaries;
}
