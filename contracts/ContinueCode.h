#pragma once

#include <cstdint>

// What an exercise module's result (its continue code) asks of the lesson runner.
// ContinueWithNextExercise goes on with the next exercise of the section; any other value
// ends the run, and the modules answer BackToTheMenu for that.
inline constexpr std::int32_t ContinueWithNextExercise = 3;
inline constexpr std::int32_t BackToTheMenu = 0;
