/*
 * Converts a take to another sample rate in a single libsoxr call over the whole buffer.
 */
#include "Resampling.h"

#include <soxr.h>

#include <cassert>
#include <cmath>

std::vector<std::int16_t> samplesAtRate(const SpokenTake &take, int rate)
{
    assert(rate > 0);
    // A take with no rate set comes back unchanged as well, which keeps the division below from
    // dividing by zero.
    if (take.sampleRate == rate || take.samples.empty() || take.sampleRate <= 0)
        return take.samples;
    const double ratio = double(rate) / take.sampleRate;
    // Rounded up with one to spare: 1000 samples from 48000 to 16000 give 333.3, so room for 335.
    std::vector<std::int16_t> resampled(std::size_t(std::ceil(take.samples.size() * ratio)) + 1);
    const soxr_io_spec_t io = soxr_io_spec(SOXR_INT16_I, SOXR_INT16_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_MQ, 0);
    std::size_t written = 0;
    const soxr_error_t error = soxr_oneshot(take.sampleRate, rate, 1, take.samples.data(), take.samples.size(),
                                            nullptr, resampled.data(), resampled.size(), &written, &io, &quality,
                                            nullptr);
    // soxr fails only on a rate or a sample format out of its range: ours never are.
    assert(!error);
    (void)error;
    // Cuts the unfilled tail, which would otherwise be heard as extra zero samples.
    resampled.resize(written);
    return resampled;
}
