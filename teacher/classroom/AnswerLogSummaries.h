#pragma once

#include "ClassExport.h"

#include <QString>

// How often each exercise was tried and when it was tried last, as the answer log in the
// pupil's folder (host path) tells; a log that cannot be read tells nothing.
AttemptSummaries answerLogSummaries(const QString &pupilFolder);
