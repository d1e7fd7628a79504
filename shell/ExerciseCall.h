#pragma once

#include "U_DataBaseType.h"
#include "U_ReportDataType.h"
#include "U_UserDataType.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// One exercise handed to its module: the runner's copies of the node and of the
// current progress record, and what the preparation needs to know.
struct ExerciseCall {
    std::uintptr_t owner = 0;
    std::int32_t section = 0;
    std::int32_t exercise = 0;
    std::string diskRoot; // code page 1251, as the disk locator answered
    const TRecUser *pupil = nullptr;
    std::function<void()> repaintOwner; // before the instruction module
};

// Prepares the node and the record for the node's kind (one of the exercise kinds) and
// calls its module. Returns the module's continue code, or nothing when an exercise built
// on an earlier one's recording finds nothing recorded there and no module is called.
std::optional<std::int32_t> callExerciseModule(const ExerciseCall &call, TRecNode &node, TRecReport &current);

// Whether the exercise plays the pupil's recording from an earlier exercise of its section,
// the one its RefExec names (kinds 9, 11 and 13).
bool buildsOnEarlierRecording(const TRecNode &node);

// Whether the pupil's result of such an earlier exercise holds nothing to hear: the exercise
// was never done, its record names no recording, or the recording it names is not there (the
// pupil left before a phrase was kept).
bool holdsNoRecording(const TRecReport &earlier);

// For an exercise built on an earlier one's recording: that earlier exercise of the section
// (RefExec) while the current pupil has nothing recorded in it for the module to play.
// Nothing for every other exercise.
std::optional<std::int32_t> missingEarlierExercise(std::int32_t section, const TRecNode &node);

// The name of the pupil's recording for an exercise: the pupil's folder, "\S", the
// section, "_", the exercise and ".wav", cut to 255 bytes.
std::string pupilRecordingName(const TRecUser &pupil, std::int32_t section, std::int32_t exercise);
