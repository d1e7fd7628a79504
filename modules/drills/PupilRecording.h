#pragma once

#include "U_ReportDataType.h"

// Records the pupil's voice into the file that FileRes1 names; here, a short silent
// clip, so that the exercises built on a recording have one to play.
bool writePupilRecording(const TRecReport &record);
