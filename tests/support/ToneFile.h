#pragma once

#include <QString>

// Writes a sine tone as a 16-bit PCM WAV file with libsndfile, the library the program
// decodes with, making the folders on the way.
void writeToneWav(const QString &path, int milliseconds, int rate = 22050, int channels = 1, double hertz = 440);
