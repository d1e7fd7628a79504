/*
 * Checks the outcome playSound reports for a name: Recorded while a test backend is installed,
 * Alerted when nothing playable lies behind the name, Played or NoOutput when a real WAV does. The
 * last two tests set up their files in a TemporaryCourse first, because the names they ask for are
 * relative to it.
 */
#include "Sound.h"

#include "ScopedBackend.h"
#include "TemporaryCourse.h"

#include <QFile>

#include <sndfile.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace platform;

namespace {

// A 30-millisecond tone, written as a 16-bit WAV file.
void writeTone(const QString &path)
{
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    // 661 samples at 22050 per second last 661 / 22050 = 0.02998 s, the 30 ms of the tone.
    std::vector<short> samples(661);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(3000 * std::sin(static_cast<double>(i) * 0.3));
    EXPECT_EQ(sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size())),
              static_cast<sf_count_t>(samples.size()));
    sf_close(file);
}

} // namespace

TEST(Sound, AnInstalledRecorderReceivesEveryCoursePath)
{
    QStringList played;
    ScopedBackend recorder(soundBackend(), std::function<void(const QString &)>([&](const QString &name) {
                               played << name;
                           }));
    EXPECT_EQ(playSound(u"error.WAV"), SoundOutcome::Recorded);
    // No such file was made here, and the backslash comes back untouched: the backend gets the
    // name as asked, not a resolved path.
    EXPECT_EQ(playSound(u"Sounds\\missing.wav"), SoundOutcome::Recorded);
    EXPECT_EQ(played, (QStringList{"error.WAV", "Sounds\\missing.wav"}));
}

TEST(Sound, WithoutAPlayableFileTheSystemAlertSounds)
{
    TemporaryCourse course;
    course.writeFile("broken.wav", "RIFF but nothing after it");
    course.writeFile("empty.wav", QByteArray());
    course.makeFolder("folder.wav");
    const char *names[] = {"missing.wav", "Sounds\\missing.wav", "broken.wav", "empty.wav", "folder.wav"};
    for (const char *name : names)
        EXPECT_EQ(playSound(QString::fromLatin1(name)), SoundOutcome::Alerted) << name;
}

TEST(Sound, APlayableFileIsPlayedOrSilentlyPassedWithoutASoundServer)
{
    TemporaryCourse course;
    writeTone(course.filePath("error.WAV"));
    // Found in any letter case, as the course's files are named on Windows.
    const SoundOutcome outcome = playSound(u"ERROR.wav");
    // Both outcomes pass, since the machine running the test may have no sound output; Alerted
    // would mean that the file was not found or not accepted.
    EXPECT_TRUE(outcome == SoundOutcome::Played || outcome == SoundOutcome::NoOutput)
        << static_cast<int>(outcome);
}
