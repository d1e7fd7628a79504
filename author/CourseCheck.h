#pragma once

#include "CourseFault.h"

#include <vector>

// Everything wrong with the course in the current folder, found at once: the course file,
// the disk description, the pupils' list and their folders, the display setting, the menu's
// title pictures, the references between exercises, and every exercise's material in the
// format its kind needs, with every sound and picture that the material names.
struct CourseCheck {
    bool isCourse = false;
    int sections = 0;
    int exercises = 0;
    int materialFiles = 0; // the different files of material read
    std::vector<CourseFault> faults;
    std::vector<CourseFault> warnings; // told, but no fault: the course works as it is
};

CourseCheck checkCourse();
