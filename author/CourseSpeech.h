#pragma once

#include "CourseFault.h"
#include "MaterialSpeech.h"

#include <functional>
#include <vector>

// Makes the missing sounds of the course in the current folder: every sound that a text,
// vocabulary or sentence file of an exercise names and that is not there yet is spoken
// with espeak-ng from the file's own words. A sound that is there, such as one the author
// recorded, is kept as it is, unless the sounds are all made anew (a course whose every
// sound is spoken from its material, as the build makes the sample course's).
struct CourseSpeech {
    int made = 0;
    int kept = 0;
    std::vector<CourseFault> faults;
};

enum class ExistingSounds { Kept, MadeAnew };

// `progress` is told each sound made, by its course path.
CourseSpeech speakCourse(const QString &speaker, const SpeechVoices &voices,
                         const std::function<void(const QString &)> &progress,
                         ExistingSounds existing = ExistingSounds::Kept);
