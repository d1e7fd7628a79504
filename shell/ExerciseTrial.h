#pragma once

#include "ExercisePlace.h"

#include <QString>

#include <optional>

// A course author's try of one exercise (`--try SECTION.EXERCISE`): the exercise runs in its
// own module, as a pupil sees it, by a ThrowawayPupil, and the program ends when it returns.
// Why the exercise cannot be tried in the loaded course and the current (throwaway) pupil's
// progress, in Russian: a section or an exercise the course does not have (saying how many
// it has), or an exercise built on an earlier one's recording that the pupil has not made.
// Nothing when it can be tried.
std::optional<QString> trialRefusal(const ExercisePlace &place);
