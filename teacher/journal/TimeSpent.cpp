#include "TimeSpent.h"

#include "ClassJournal.h"

TimeSpent timeSpent(const JournalPupil &pupil, std::int32_t section, std::int32_t exercise)
{
    TimeSpent spent;
    for (const auto &[node, attempts] : pupil.attemptsByNode) {
        if (node.first != section || (exercise != 0 && node.second != exercise))
            continue;
        for (int index : attempts) {
            if (const auto &seconds = pupil.log.attempts[static_cast<std::size_t>(index)].head.seconds)
                spent.seconds += *seconds;
            else
                ++spent.attemptsWithoutTime;
        }
    }
    return spent;
}
