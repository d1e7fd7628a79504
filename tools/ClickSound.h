#pragma once

#include <QString>

// Writes the menu's entry sound: a short, soft click as a 16-bit mono WAV file. Throws
// std::runtime_error naming the file when it cannot.
void writeClickSound(const QString &path);
