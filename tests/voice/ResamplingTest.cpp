// A take at the recorder's rate as the 16 kHz samples the model needs.

#include "Resampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A sine wave at 10000 of the 32767 that a sample can hold, well clear of clipping. A quarter of a
// second at 16000 Hz makes 4000 samples.
SpokenTake tone(int rate, double hertz, double seconds)
{
    SpokenTake take{{}, rate};
    for (int i = 0; i < int(rate * seconds); ++i)
        take.samples.push_back(std::int16_t(10000 * std::sin(2 * std::numbers::pi * hertz * i / rate)));
    return take;
}

// A sine wave rises through zero once in each cycle, so the count over one second is close to its
// pitch in hertz.
int upwardCrossings(const std::vector<std::int16_t> &samples)
{
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        crossings += samples[i - 1] < 0 && samples[i] >= 0;
    return crossings;
}

} // namespace

TEST(Resampling, KeepsTheLengthAndThePitch)
{
    const struct {
        const char *name;
        int rate;
    } cases[] = {{"CD rate", 44100}, {"studio rate", 48000}, {"espeak-ng's rate", 22050}, {"telephone rate", 8000}};
    for (const auto &row : cases) {
        // A take merely relabelled with the new rate would fail both checks: 44100 samples would
        // remain instead of about 16000.
        const std::vector<std::int16_t> samples = samplesAtRate(tone(row.rate, 440, 1.0), 16000);
        EXPECT_NEAR(double(samples.size()), 16000.0, 2.0) << row.name;
        EXPECT_NEAR(upwardCrossings(samples), 440, 2) << row.name;
    }
}

TEST(Resampling, LeavesATakeAtTheModelsRateAsItIs)
{
    const SpokenTake take = tone(16000, 300, 0.25);
    EXPECT_EQ(samplesAtRate(take, 16000), take.samples);
    EXPECT_TRUE(samplesAtRate(SpokenTake{{}, 44100}, 16000).empty());
}
