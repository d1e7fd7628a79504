#pragma once

#include "MaterialDescription.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// The first material of a new exercise, for its author to write over: every file its
// description names, in its format, opening with comments that explain its lines and
// columns and what the exercise may set, followed by a few example items that keep the
// description's rules. Where every line needs a sound, each names one for
// `mirvell-course speak` to make; where every option needs a picture, the pictures are
// drawn and included.
struct StarterFile {
    int field = -1;  // of FileName1 to FileName6 from 0; -1 for a file that a material file names
    QString name{};  // relative to the exercise's folder, with backslashes
    QByteArray bytes{};
};

struct StarterMaterial {
    std::vector<StarterFile> files{}; // the fields' files first, in the order of their fields
    bool namesMissingSounds = false;
};

// `kind` picks the examples where kinds share a format: questions to their answers (kind 17)
// rather than lines of a dialogue.
StarterMaterial starterMaterial(const MaterialDescription &description, std::uint8_t kind);
