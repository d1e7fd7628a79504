#pragma once

#include "ContinueCode.h"
#include "ModuleFunctions.h"

#include <QString>

#include <cstdint>
#include <vector>

// What a module lets the pupil finish with.
enum class DrillOutcome { Viewed, InstructionOnly, PassFail, Percentage };

struct DrillModule {
    QString name; // "Drill06"
    QString role; // shown as the window's title
    std::vector<DrillOutcome> outcomes;
    bool recordsThePupil = false; // writes the pupil's recording named by FileRes1
};

// One exercise: the window, or the next line of MIRVELL_DRILL_SCRIPT when it is set.
// Writes the outcome into the record and returns the continue code.
std::int32_t runDrill(const DrillModule &module, WindowHandle owner, const TRecNode &node, const char *folder,
                      TRecReport *record);
