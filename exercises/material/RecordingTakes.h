#pragma once

#include "Expected.h"
#include "WavFile.h"

#include <QString>

#include <cstdint>
#include <vector>

// A pupil's recording of an exercise is one WAV file holding the pupil's latest take of each
// phrase, the takes one after another. A cue point numbered by its phrase (from 1, as the
// phrases stand in the exercise's material) marks where each take begins; the take runs to
// the next cue point or to the end of the sound.
struct Take {
    int phrase = 0;
    std::int64_t firstFrame = 0;
    std::int64_t frames = 0;

    bool operator==(const Take &) const = default;
};

// The phrases a recording can hold: one cue point each.
inline constexpr int RecordedPhraseLimit = platform::WavCueLimit;

// The takes of a recording, by phrase number. A WAV without cue points has none (it can
// still be played whole). Cue points that cannot mark takes (a number used twice or
// outside 1 to RecordedPhraseLimit, a place outside the sound, two at one place) are a
// damaged recording; the message names `shownName`.
common::Expected<std::vector<Take>> takesOf(const platform::WavInfo &info, const QString &shownName);
