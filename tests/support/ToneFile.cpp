/*
 * Computes a whole tone in memory and writes it out through libsndfile in one call.
 */
#include "ToneFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

void writeToneWav(const QString &path, int milliseconds, int rate, int channels, double hertz)
{
    QDir().mkpath(QFileInfo(path).path());
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    // Multiplied before dividing to keep the precision: 22050 * 100 / 1000 = 2205 frames.
    const auto frames = static_cast<std::size_t>(rate) * static_cast<std::size_t>(milliseconds) / 1000;
    std::vector<short> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Samples are interleaved, so dividing by the channel count gives the channels of one
        // frame the same time.
        const double t = static_cast<double>(i / static_cast<std::size_t>(channels)) / rate;
        // The peak of 12000 stays well inside 16 bits.
        samples[i] = static_cast<short>(12000 * std::sin(2 * std::numbers::pi * hertz * t));
    }
    EXPECT_EQ(sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size())),
              static_cast<sf_count_t>(samples.size()));
    sf_close(file);
}
