#pragma once

#include <chrono>
#include <cstdint>
#include <span>

// How much of a take is a voice rather than the input's own noise. The take is cut into
// short windows and each one's loudness (RMS) is compared with a threshold set from the
// quietest windows, the input's noise floor: a voice stands well above it, a room or a
// microphone left silent does not. A take holds a voice when enough of it stands above.
struct VoiceMeasure {
    double noiseFloor = 0; // RMS of the quiet windows, 0 to 1 of full scale
    double threshold = 0;  // what a window must reach to count as voice
    std::chrono::milliseconds voiced{0};

    // Long enough for one short word.
    static constexpr std::chrono::milliseconds VoicedAtLeast{300};
    bool holdsVoice() const { return voiced >= VoicedAtLeast; }
};

// Measures 16-bit mono samples at `sampleRate`.
VoiceMeasure measureVoice(std::span<const std::int16_t> samples, int sampleRate);
