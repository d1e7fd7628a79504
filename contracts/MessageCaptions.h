#pragma once

#include <QLatin1String>

// Captions of the messages that more than one module shows, written once so that a pupil
// sees one word for one kind of failure wherever it comes from.

// The course's data cannot be used: the course file, the user list, a pupil's report,
// the choice of a pupil.
inline constexpr QLatin1String ErrorBaseCaption("Error Base");
// A step of the shutdown failed; the next step runs all the same.
inline constexpr QLatin1String ErrorCaption("Error");
// An exercise cannot be run.
inline constexpr QLatin1String ErrorLessonCaption("Error Lesson");
