#pragma once

#include <cstdint>
#include <vector>

// What the pupil said, as the recorder keeps it: 16-bit mono samples at the take's own rate.
struct SpokenTake {
    std::vector<std::int16_t> samples;
    int sampleRate = 0;

    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};
