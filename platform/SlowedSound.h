#pragma once

#include "Expected.h"

#include <QString>

namespace platform {

// Writes the sound of the WAV file `source` said more slowly into the 16-bit WAV file
// `target`: `tempo` 0.7 takes ten sevenths of the time. The pitch stays, so a voice slowed
// down is the same voice, only slower. Fails with a Russian clause naming what could not
// be done; the system's own words go to standard error.
common::Outcome writeSlowedSound(const QString &source, const QString &target, double tempo);

} // namespace platform
