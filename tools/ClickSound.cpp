/*
 * Computes a short click of two mixed sine tones under a fading envelope and writes it out through
 * libsndfile. The samples are complete in memory before the file is opened.
 */
#include "ClickSound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

void writeClickSound(const QString &path)
{
    constexpr int rate = 44100;
    constexpr double length = 0.045; // seconds
    constexpr double attack = 0.002;
    constexpr double decay = 0.008;   // a quick fall keeps the click soft, not a beep
    constexpr double loudness = 0.22; // well below full scale: it plays on every entry

    // 44100 times 0.045 is 1984.5, cut to 1984 samples.
    std::vector<short> samples(static_cast<std::size_t>(rate * length));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The rise over the first 2 ms starts the sound from silence; by the end the fall leaves
        // under half a percent.
        const double envelope = std::min(1.0, t / attack) * std::exp(-t / decay);
        const double tone = 0.7 * std::sin(2 * std::numbers::pi * 1400 * t) + 0.3 * std::sin(2 * std::numbers::pi * 2300 * t);
        // The tone's weights add up to 1, so no sample exceeds about 7209, well inside a short.
        samples[i] = static_cast<short>(std::lround(32767 * loudness * envelope * tone));
    }

    QDir().mkpath(QFileInfo(path).path());
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + sf_strerror(nullptr));
    const auto written = sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    // Closed before the count is checked, so the handle is released on the throwing path too.
    sf_close(file);
    if (written != static_cast<sf_count_t>(samples.size()))
        throw std::runtime_error("cannot write " + path.toStdString());
}
