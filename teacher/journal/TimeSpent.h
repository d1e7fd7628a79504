#pragma once

#include <cstdint>

struct JournalPupil;

// The time a pupil spent on an exercise, or on a whole section (exercise 0), summed over
// the attempts of the answer log; an attempt written before logs kept its start adds none
// and is counted apart; the teacher's re-markings are no attempts.
struct TimeSpent {
    std::int64_t seconds = 0;
    int attemptsWithoutTime = 0;
};

TimeSpent timeSpent(const JournalPupil &pupil, std::int32_t section, std::int32_t exercise);
