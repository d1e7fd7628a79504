/*
 * Stretches a sound file in time, block by block: libsndfile reads floats, SoundTouch changes
 * their tempo, and the result is turned into 16-bit samples for a WavWriter. The stretcher keeps
 * input back until it has enough, so its output is drained after each block and once more after
 * the flush. The target is committed last, and an earlier failure returns without that.
 */
#include "SlowedSound.h"

#include "WavWriter.h"

#include <QFile>

#include <SoundTouch.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace platform {

namespace {

struct SoundFileCloser {
    void operator()(SNDFILE *file) const { sf_close(file); }
};

// A block of the sound at a time: a phrase of a dictation is a few seconds long.
constexpr int BlockFrames = 4096;

std::int16_t toSample(float value)
{
    // Clamped before scaling, because a value outside the range would not fit 16 bits. 1.0 gives
    // 32767, -1.0 gives -32767 and 0.5 gives 16384.
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

} // namespace

common::Outcome writeSlowedSound(const QString &source, const QString &target, double tempo)
{
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, SoundFileCloser> input(
        sf_open(QFile::encodeName(source).constData(), SFM_READ, &info));
    if (!input) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(source), sf_strerror(nullptr));
        return common::Outcome::failure(QStringLiteral("звук «%1» не читается").arg(source));
    }
    auto writer = WavWriter::begin(target, info.samplerate, info.channels);
    if (!writer)
        return common::Outcome::failure(writer.error());

    soundtouch::SoundTouch stretch;
    stretch.setSampleRate(static_cast<unsigned>(info.samplerate));
    stretch.setChannels(static_cast<unsigned>(info.channels));
    stretch.setTempo(tempo);
    std::vector<float> block(static_cast<std::size_t>(BlockFrames * info.channels));
    std::vector<std::int16_t> samples(block.size());
    // Empties the stretcher until it returns 0 frames, which means that it needs more input, not
    // that the sound has ended. It may overwrite block, as putSamples has already copied the
    // input.
    const auto passOn = [&]() -> common::Outcome {
        for (;;) {
            const unsigned frames = stretch.receiveSamples(block.data(), BlockFrames);
            if (frames == 0)
                return common::Outcome(std::monostate{});
            const std::size_t count = std::size_t(frames) * std::size_t(info.channels);
            std::transform(block.begin(), block.begin() + std::ptrdiff_t(count), samples.begin(), toSample);
            if (auto appended = writer.value()->append(samples.data(), frames); !appended)
                return appended;
        }
    };
    for (;;) {
        const sf_count_t read = sf_readf_float(input.get(), block.data(), BlockFrames);
        if (read <= 0)
            break;
        stretch.putSamples(block.data(), static_cast<unsigned>(read));
        if (auto passed = passOn(); !passed)
            return passed;
    }
    // Pushes out the input still held inside the stretcher; without it the end of the sound would
    // be lost.
    stretch.flush();
    if (auto passed = passOn(); !passed)
        return passed;
    return writer.value()->commit();
}

} // namespace platform
