#pragma once

#include "Attempt.h"

#include <QString>

// One attempt shown for the teacher: each item with the pupil's answer, the differing
// letters marked, beside the accepted answers; as rich text.
QString attemptDetailHtml(const Attempt &attempt);

// A line of the list of attempts: date and time, the result, and whether the progress
// kept it.
QString attemptListLine(const Attempt &attempt, bool kept);
