#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The scripted outcomes for automation: the file named by MIRVELL_DRILL_SCRIPT holds
// lines "KIND MARK CONTINUE", taken one per exercise, in order, by every module of the
// process. Blank lines and lines starting with '#' are skipped.
struct ScriptedOutcome {
    std::uint8_t kind = 0;
    std::int32_t mark = 0;
    std::int32_t continueCode = 0;
};

class DrillScript {
public:
    static bool isSet();

    // The next outcome; empty with a line on standard error when the script is used up
    // or a line is malformed.
    static std::optional<ScriptedOutcome> next();

    // Reads the script anew at the next call (tests change the variable between runs).
    static void restart();
};
