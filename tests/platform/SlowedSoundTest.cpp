// A sound said slowly for a dictation: longer by the tempo, at its own rate and pitch.

#include "SlowedSound.h"
#include "WavFile.h"

#include "TemporaryCourse.h"
#include "ToneFile.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sndfile.h>

#include <vector>

namespace {

// How often the sound crosses zero upwards in a second: the pitch of a tone.
double pitchOf(const QString &path)
{
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    // An unreadable file gives 0, far outside the range the test accepts.
    if (!file)
        return 0;
    std::vector<short> samples(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_short(file, samples.data(), info.frames);
    sf_close(file);
    int crossings = 0;
    // Compares neighbouring samples, which belong to the same wave only in a file of one channel,
    // as the tone here is.
    for (std::size_t i = 1; i < samples.size(); ++i)
        crossings += samples[i - 1] < 0 && samples[i] >= 0;
    // Crossings divided by the length in seconds. For a 440 Hz tone slowed to 31500 frames at
    // 22050 Hz, about 1.43 s, some 629 crossings give 440 again.
    return crossings * double(info.samplerate) / double(info.frames);
}

TEST(SlowedSound, TakesLongerByTheTempoAndKeepsThePitch)
{
    TemporaryCourse folder;
    const QString tone = folder.filePath(QStringLiteral("tone.wav"));
    const QString slow = folder.filePath(QStringLiteral("slow.wav"));
    writeToneWav(tone, 1000, 22050, 1, 440);
    ASSERT_TRUE(platform::writeSlowedSound(tone, slow, 0.7).ok());
    const auto info = platform::inspectWavFile(slow, QStringLiteral("slow.wav"));
    ASSERT_TRUE(info.ok()) << qPrintable(info.error());
    EXPECT_EQ(info.value().sampleRate, 22050);
    EXPECT_EQ(info.value().channels, 1);
    // 1000 ms at tempo 0.7 become about 1429 ms, give or take 60.
    EXPECT_NEAR(double(info.value().length().count()), 1000 / 0.7, 60);
    // Merely playing the samples slower would lower the tone to 440 * 0.7 = 308 Hz, which this
    // check refuses.
    EXPECT_NEAR(pitchOf(slow), 440, 15) << "slowed down, not lowered";
}

TEST(SlowedSound, ASoundThatCannotBeReadIsSaidSoAndNothingIsWritten)
{
    TemporaryCourse folder;
    folder.writeFile(QStringLiteral("text.wav"), "not a sound");
    const QString slow = folder.filePath(QStringLiteral("slow.wav"));
    // Two ways to fail, a missing file and one that holds no sound. Both aim at the same target,
    // which must not exist after either.
    for (const QString &source : {folder.filePath(QStringLiteral("none.wav")), folder.filePath(QStringLiteral("text.wav"))}) {
        const auto written = platform::writeSlowedSound(source, slow, 0.7);
        ASSERT_FALSE(written.ok()) << qPrintable(source);
        EXPECT_TRUE(written.error().contains(source)) << qPrintable(written.error());
        EXPECT_FALSE(QFile::exists(slow));
    }
}

} // namespace
