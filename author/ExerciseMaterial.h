#pragma once

#include "MaterialSpeech.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// What the material of one exercise kind is: which of the exercise's files (FileName1 to
// FileName6, as course paths joined with the exercise's folder) it needs, in which format,
// and what the kind's module asks of them besides the format (the README's table of
// material, and the rules of the modules that run the kinds).

// A material file that an exercise kind speaks from, for making its sounds.
struct SpokenFile {
    int field = 0; // 0 for FileName1
    SpeechFormat format = SpeechFormat::Text;
};

// The files with speech in them, of the kind `kind`.
std::vector<SpokenFile> spokenFilesOf(std::uint8_t kind);

// Checks the material of an exercise of kind `kind` whose files are `files` (six course
// paths, an empty one where the course file names none): every file the kind needs is
// named and reads in its format, with every sound and picture it names. Each fault is one
// message naming the file and, where it has one, the line.
QStringList materialFaults(std::uint8_t kind, const QStringList &files);
