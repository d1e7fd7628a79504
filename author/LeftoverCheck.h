#pragma once

#include "CourseFault.h"

#include <vector>

// What the course's programs left behind in the course folder of the current folder and
// in its pupils' folders when they ended in the middle of a write: files written under a
// temporary name, takes waiting to go into a recording, locks nobody refreshes. Each is
// told with what becomes of it: the next save in its folder takes it in or removes it.
// Files still changing (a program at work on them) are not told.
void checkLeftovers(std::vector<CourseFault> &faults);
