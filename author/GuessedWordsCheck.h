#pragma once

#include "CourseFault.h"
#include "MaterialSpeech.h"

#include <QString>

#include <vector>

// The material of the course's speaking exercises (the kinds that record the pupil and
// those that play a recording back), each file once: what the pupil is to say in English,
// its Russian, and the pronunciations beside it. Read in the current folder; a file that
// cannot be read is left out (the check tells its fault).
struct SpeakingMaterial {
    QString file; // course path
    int section = 0;
    int exercise = 0; // the first exercise that uses it
    std::vector<Utterance> english;
    std::vector<Utterance> russian;
    Pronunciations pronunciations;
};
std::vector<SpeakingMaterial> speakingMaterialOfCourse();

// Tells each word of the speaking exercises whose pronunciation the recogniser had to guess
// from espeak-ng's phonemes (it is neither in the model's dictionary nor in the course's
// pronunciation file), or could not make at all, once per word and file. Nothing when the
// recogniser's model is not installed.
void checkGuessedWords(std::vector<CourseFault> &warnings);
