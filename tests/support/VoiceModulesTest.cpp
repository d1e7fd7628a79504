/*
 * Prepares a small course and puts test back ends in place of the speaker and the microphone. Play
 * requests end up in `played` as short texts, and a recording request gets a block of constant
 * samples or a failure. The microphone reads the fixture's members when it is called, so a test
 * sets the voice or the problem before it starts a take.
 */
#include "VoiceModulesTest.h"

#include "ExerciseWindowParts.h"
#include "LevelMeter.h"
#include "ShortStringText.h"
#include "SoundRecorder.h"
#include "ToneFile.h"
#include "WavWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sndfile.h>

#include <cstring>

// These names use backslashes, while the constructor and recorded() spell the same files with
// forward slashes; change both spellings together.
const QString VoiceModulesTest::PupilFile = QStringLiteral("Pupils\\Ivanov\\S1_3.wav");
const QString VoiceModulesTest::Words = QStringLiteral("Disk1\\Sounds\\words.txt");
const QString VoiceModulesTest::Text = QStringLiteral("Disk1\\Translate\\text.txt");

VoiceModulesTest::VoiceModulesTest()
    : DrillTest(0xA5, QStringLiteral("Упражнение урока")),
      m_speaker(platform::soundRequestBackend(),
                [this](const platform::SoundRequest &request) { played << describe(request); }),
      m_microphone(platform::soundRecorderBackend(), [this]() -> common::Expected<Samples> {
          if (!microphoneProblem.isEmpty())
              return common::Expected<Samples>::failure(microphoneProblem);
          // Parentheses choose the count-and-value constructor: with the defaults, 24000 samples
          // of 1000. Braces would make a list of two samples.
          return Samples(static_cast<std::size_t>(voiceFrames), voiceLevel);
      })
{
    // `before` is filled first and then copied, so later differences in `record` come from the
    // module under test.
    common::setText(before.FileRes1, PupilFile);
    record = before;
    course.makeFolder(QStringLiteral("Pupils/Ivanov"));
    course.writeFile(QStringLiteral("Disk1/Sounds/words.txt"), "# th\n"
                                                               "three\tθriː\tтри\tthree.wav\n"
                                                               "this\tðɪs\tэто\tthis.wav\n"
                                                               "mother\tˈmʌðə\tмама\tmother.wav\n");
    course.writeFile(QStringLiteral("Disk1/Translate/text.txt"),
                     "This is my family.\tЭто моя семья.\tf1.wav\tf1-ru.wav\n"
                     "I love my family.\tЯ люблю свою семью.\tf2.wav\tf2-ru.wav\n"
                     "We live in a house.\tМы живём в доме.\tf3.wav\n");
    for (const char *sound : {"three.wav", "this.wav", "mother.wav"})
        writeToneWav(course.filePath(QStringLiteral("Disk1/Sounds/") + QLatin1String(sound)), 100);
    for (const char *sound : {"f1.wav", "f1-ru.wav", "f2.wav", "f2-ru.wav", "f3.wav"})
        writeToneWav(course.filePath(QStringLiteral("Disk1/Translate/") + QLatin1String(sound)), 100);
}

QString VoiceModulesTest::describe(const platform::SoundRequest &request)
{
    QString name = QFileInfo(request.hostPath).fileName();
    // A section equal to a default-built one adds nothing, which leaves the bare file name.
    if (request.section != platform::SoundSection{})
        name += QStringLiteral(" %1+%2").arg(request.section.firstFrame).arg(request.section.frames);
    return name;
}

void VoiceModulesTest::expectResult(std::uint8_t kind, const QString &secondFile) const
{
    // Starting from the untouched copy lets the memcmp notice a change in any other field.
    TRecReport expected = before;
    expected.KindRes = kind;
    expected.MarkRes = 0;
    common::setText(expected.FileRes2, secondFile);
    EXPECT_EQ(std::memcmp(&expected, &record, sizeof record), 0)
        << "kind " << int(record.KindRes) << ", FileRes2 " << qPrintable(common::textOf(record.FileRes2));
}

QStringList VoiceModulesTest::pupilFolder() const
{
    // Hidden files are listed too, so a hidden leftover of a take shows up.
    return QDir(course.filePath(QStringLiteral("Pupils/Ivanov"))).entryList(QDir::Files | QDir::Hidden);
}

VoiceModulesTest::Samples VoiceModulesTest::recorded() const
{
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(course.filePath(QStringLiteral("Pupils/Ivanov/S1_3.wav"))).constData(),
                            SFM_READ, &info);
    if (!file)
        return {};
    // One sample per frame: the buffer fits a mono recording.
    Samples samples(static_cast<std::size_t>(info.frames));
    sf_readf_short(file, samples.data(), info.frames);
    sf_close(file);
    return samples;
}

std::vector<Take> VoiceModulesTest::takes() const
{
    PupilRecording recording(PupilFile);
    return recording.takes();
}

void VoiceModulesTest::writeRecording(std::initializer_list<int> phrases, int frames)
{
    // Each phrase opens the recording anew and adds to what the one before kept. Phrase 2 gets
    // samples of 2000; numbers above 32 would not fit 16 bits.
    for (int phrase : phrases) {
        PupilRecording recording(PupilFile);
        auto take = recording.beginTake(phrase);
        ASSERT_TRUE(take.ok());
        const QString takeFile = take.value()->hostPath();
        const Samples voice(static_cast<std::size_t>(frames), static_cast<std::int16_t>(phrase * 1000));
        ASSERT_TRUE(take.value()->append(voice.data(), frames).ok());
        ASSERT_TRUE(take.value()->commit().ok());
        ASSERT_TRUE(recording.keepTake(phrase, takeFile).ok());
    }
}

void waitForTheVoice(QDialog *window)
{
    // QTRY_VERIFY runs the event loop while it polls, so the meter can change. On a timeout it
    // records a failure and returns from this function, not from the test.
    QTRY_VERIFY(child<LevelMeter>(window, QStringLiteral("LevelMeter"))->shown() > 0);
}
