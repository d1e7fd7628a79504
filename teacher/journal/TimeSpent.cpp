/*
 * Walks the pupil's attempts grouped by (section, exercise) and looks each one up in the log by
 * its index.
 */
#include "TimeSpent.h"

#include "ClassJournal.h"

TimeSpent timeSpent(const JournalPupil &pupil, std::int32_t section, std::int32_t exercise)
{
    TimeSpent spent;
    for (const auto &[node, attempts] : pupil.attemptsByNode) {
        if (node.first != section || (exercise != 0 && node.second != exercise))
            continue;
        for (int index : attempts) {
            const AttemptHead &head = pupil.log.attempts[static_cast<std::size_t>(index)].head;
            if (head.remark)
                continue;
            // Tests whether a time is there, not its value: a stored 0 is a known time.
            if (head.seconds)
                spent.seconds += *head.seconds;
            else
                ++spent.attemptsWithoutTime;
        }
    }
    return spent;
}
