#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Speech for the tests of takes: espeak-ng's English voice saying `text`, written as a WAV
// at `path` (22050 Hz mono, as espeak-ng writes it). False when espeak-ng cannot be run.
bool writeSpeechWav(const QString &path, const QString &text);

// The same speech as a microphone hands it over: 16-bit mono at `rate`, taken from the
// WAV by the nearest sample. Empty when espeak-ng cannot be run.
std::vector<std::int16_t> speechSamples(const QString &scratchFolder, const QString &text, int rate);
