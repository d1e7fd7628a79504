/*
 * Has espeak-ng speak a text into a WAV in a child process, then reads that file back through
 * libsndfile and resamples it to the rate the caller asks for. A failed step gives false or an
 * empty vector.
 */
#include "Speech.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <sndfile.h>

bool writeSpeechWav(const QString &path, const QString &text)
{
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("en-gb"), QStringLiteral("-w"), path, text});
    return espeak.waitForFinished(30000) && espeak.exitStatus() == QProcess::NormalExit && espeak.exitCode() == 0
           && QFile::exists(path);
}

std::vector<std::int16_t> speechSamples(const QString &scratchFolder, const QString &text, int rate)
{
    const QString path = QDir(scratchFolder).filePath(QStringLiteral("speech.wav"));
    if (!writeSpeechWav(path, text))
        return {};
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file || info.channels != 1 || info.samplerate <= 0)
        return {};
    std::vector<std::int16_t> spoken(static_cast<std::size_t>(info.frames));
    const sf_count_t read = sf_readf_short(file, spoken.data(), info.frames);
    sf_close(file);
    // The read may bring fewer frames than the header promised, or a negative count; the unread
    // tail is cut.
    spoken.resize(static_cast<std::size_t>(std::max<sf_count_t>(read, 0)));
    std::vector<std::int16_t> samples(spoken.size() * static_cast<std::size_t>(rate) / static_cast<std::size_t>(info.samplerate));
    // Multiplying first keeps the ratio: from 22050 Hz to 16000, sample 3 comes from 3 * 22050 /
    // 16000 = 4.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = spoken[i * static_cast<std::size_t>(info.samplerate) / static_cast<std::size_t>(rate)];
    return samples;
}
