#pragma once

#include "U_ReportDataType.h"

#include <functional>

// The merge rule of the course: whether a new result replaces the stored one. A result
// that did something replaces nothing done, an instruction only or a viewing; a stored
// pass gives way only to a pass, or to a fail the pupil agrees to; a stored fail gives way
// to any attempt that did something; a graded mark gives way to one as high, or to a lower
// one the pupil agrees to. `askToKeep` asks whether to keep the better stored mark and
// answers true to keep it.
bool storesNewResult(const TRecReport &stored, const TRecReport &current, const std::function<bool()> &askToKeep);
