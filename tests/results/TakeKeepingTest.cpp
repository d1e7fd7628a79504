// A pupil's takes are kept only whole and voiced, and merged into the recording as it is
// on disk: two sessions of one pupil keep each other's takes, and a take cut off by
// leaving the exercise never replaces a finished one.

#include "DrillCore.h"
#include "LevelMeter.h"
#include "ModuleFunctions.h"
#include "PupilRecording.h"
#include "SoundRecorder.h"
#include "WavWriter.h"

#include "AudioServer.h"
#include "ExerciseDriver.h"
#include "ExerciseNode.h"
#include "ScopedBackend.h"
#include "ShortStringText.h"
#include "Speech.h"
#include "TemporaryCourse.h"
#include "ToneFile.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Samples = std::vector<std::int16_t>;
using Microphone = std::function<common::Expected<Samples>()>;

// Checks that takes are merged into the recording on disk and that unfinished or silent ones leave
// it alone. The first tests keep takes directly through PupilRecording, from two objects or two
// processes, and compare the phrases and frames the file then holds. The later ones drive exercise
// windows with key presses, while the fixture replaces the sound output and the microphone. What
// the microphone delivers is the fixture's `voice`, read anew at each request, so a test changes
// what the pupil says by assigning to it. This name and the Pupils/Ivanov/S1_3.wav path used
// elsewhere mean the same file.
const QString KeptRecordingFile = QStringLiteral("Pupils\\Ivanov\\S1_3.wav");

class TakeKeepingTest : public ::testing::Test {
protected:
    // Sound requests are swallowed, so no test here needs an audio server. The microphone callback
    // captures `this` and looks at `voice` only when it is called, which is why `voice` can be
    // filled at the end of this constructor.
    TakeKeepingTest()
        : m_speaker(platform::soundRequestBackend(), [](const platform::SoundRequest &) {}),
          m_microphone(platform::soundRecorderBackend(), [this]() -> common::Expected<Samples> { return voice; })
    {
        course.makeFolder(QStringLiteral("Pupils/Ivanov"));
        course.writeFile(QStringLiteral("Disk1/Translate/text.txt"),
                         "This is my family.\tЭто моя семья.\tf1.wav\tf1-ru.wav\n"
                         "I love my family.\tЯ люблю свою семью.\tf2.wav\tf2-ru.wav\n");
        course.writeFile(QStringLiteral("Disk1/Sounds/words.txt"), "three\tθriː\tтри\tthree.wav\n"
                                                                   "this\tðɪs\tэто\tthis.wav\n");
        // Each sound named in the two word lists gets a real WAV of 100 ms.
        for (const char *sound : {"Translate/f1.wav", "Translate/f1-ru.wav", "Translate/f2.wav", "Translate/f2-ru.wav",
                                  "Sounds/three.wav", "Sounds/this.wav"})
            writeToneWav(course.filePath(QStringLiteral("Disk1/") + QLatin1String(sound)), 100);
        // The whole record is zeroed before the recording's name goes in, since clearing it later
        // would wipe the name out.
        std::memset(&record, 0, sizeof record);
        common::setText(record.FileRes1, KeptRecordingFile);
        // Stays empty when espeak-ng cannot be run; the tests that need a voice assert that it is
        // not.
        voice = speechSamples(course.path(), QStringLiteral("This is my family."), platform::SoundRecorder::SampleRate);
    }

    // Keeps a take of `phrase` whose every sample is `level`, as a session would.
    static void keep(PupilRecording &recording, int phrase, std::int16_t level, int frames = 16000)
    {
        // A failing ASSERT in this helper leaves only the helper, and the calling test goes on.
        auto take = recording.beginTake(phrase);
        ASSERT_TRUE(take.ok());
        // The path is noted while the writer is at hand, because keepTake() is given the file and
        // not the writer.
        const QString takeFile = take.value()->hostPath();
        const Samples samples(static_cast<std::size_t>(frames), level);
        ASSERT_TRUE(take.value()->append(samples.data(), frames).ok());
        // The take has to be committed before keepTake() reads its file and merges it into the
        // recording.
        ASSERT_TRUE(take.value()->commit().ok());
        ASSERT_TRUE(recording.keepTake(phrase, takeFile).ok());
        // Keeping a take uses its file up, so nothing but the recording may remain.
        EXPECT_FALSE(QFile::exists(takeFile));
    }

    // Phrases come in the order of takes(), so the comparisons also check that order.
    static std::vector<int> phrasesOf(const PupilRecording &recording)
    {
        std::vector<int> phrases;
        for (const Take &take : recording.takes())
            phrases.push_back(take.phrase);
        return phrases;
    }

    QByteArray recordingBytes() const { return course.readFile(QStringLiteral("Pupils/Ivanov/S1_3.wav")); }

    TemporaryCourse course;
    TRecReport record;
    Samples voice;

private:
    platform::ScopedBackend<std::function<void(const platform::SoundRequest &)>> m_speaker;
    // Declared after `voice`, the callback is removed before the samples it reads are destroyed.
    platform::ScopedBackend<Microphone> m_microphone;
};

// Looked up by object name, null when the window has no such button. Its text serves as the
// recording state: «Остановить» while a take runs, «Записать» when none does.
QPushButton *recordButton(QDialog *window)
{
    return window->findChild<QPushButton *>(QStringLiteral("RecordTake"));
}

// The window must have this label, as the result of the lookup is used unchecked.
QString statusOf(QDialog *window)
{
    return window->findChild<QLabel *>(QStringLiteral("RecordingStatus"))->text();
}

TEST_F(TakeKeepingTest, TwoSessionsOfOnePupilKeepEachOthersTakes)
{
    // Both sessions are opened before the file exists, so neither learns of the other's takes at
    // the start; only merging with the file on disk can bring them together.
    PupilRecording sessionA(KeptRecordingFile);
    PupilRecording sessionB(KeptRecordingFile);
    keep(sessionB, 5, 5000);
    keep(sessionA, 6, 6000);
    // A shows what the file holds after its write: B's take too.
    EXPECT_EQ(phrasesOf(sessionA), (std::vector<int>{5, 6}));
    // B kept its first take before A's phrase 6 was written, so saving from B's own memory alone
    // would lose that phrase.
    keep(sessionB, 5, 5500);
    EXPECT_EQ(phrasesOf(sessionB), (std::vector<int>{5, 6}));
    PupilRecording onDisk(KeptRecordingFile);
    // The old frames of phrase 5 are gone: phrase 6 now begins at 0 and the new take follows it at
    // 16000. The list stays sorted by phrase, although the frames lie in the other order.
    EXPECT_EQ(onDisk.takes(), (std::vector<Take>{{5, 16000, 16000}, {6, 0, 16000}}));
}

TEST_F(TakeKeepingTest, TwoProcessesOfOnePupilEachRecordingAPhraseKeepBoth)
{
    // Repeated takes give the two processes many chances to write at the same moment.
    constexpr int Takes = 12;
    const QString path = course.filePath(QStringLiteral("Pupils/Ivanov/S1_3.wav"));
    QProcess first, second;
    // Both are started before either is waited for, so that they run side by side.
    for (auto [process, phrase] : {std::pair{&first, 2}, std::pair{&second, 3}}) {
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QStringLiteral(MIRVELL_TAKE_KEEPER), {path, QString::number(phrase), QString::number(Takes)});
    }
    for (QProcess *process : {&first, &second}) {
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        // The child exits with 1 as soon as one take cannot be kept, so 0 means that all twelve
        // were.
        EXPECT_EQ(process->exitCode(), 0);
    }
    PupilRecording recording(KeptRecordingFile);
    ASSERT_EQ(recording.state(), PupilRecording::State::Phrases) << qPrintable(recording.problem());
    EXPECT_EQ(phrasesOf(recording), (std::vector<int>{2, 3}));
    for (const Take &take : recording.takes()) {
        // One second for each phrase after twelve takes: a new take replaces the earlier one and
        // is not added to it.
        EXPECT_EQ(take.frames, platform::SoundRecorder::SampleRate) << take.phrase;
        // Every sample of phrase 2 must be 2000 and of phrase 3 must be 3000; any other value
        // would mean that a take's range covers foreign or damaged sound.
        const auto samples = platform::readWavSamples(recording.hostPath(), {take.firstFrame, take.frames}, KeptRecordingFile);
        ASSERT_TRUE(samples.ok());
        EXPECT_TRUE(std::all_of(samples.value().begin(), samples.value().end(),
                                [&](std::int16_t s) { return s == take.phrase * 1000; }))
            << take.phrase;
    }
    // Hidden files are included, so a temporary file left by either process would show up here.
    const QStringList left = QDir(course.filePath(QStringLiteral("Pupils/Ivanov"))).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{"S1_3.wav"});
}

// Leaving the exercise while a take runs drops that take: the finished, voiced take of
// the phrase stays, byte for byte.
TEST_F(TakeKeepingTest, AVoicedTakeThenEscapeDuringTheNextTakeKeepsTheVoicedOne)
{
    ASSERT_FALSE(voice.empty()) << "espeak-ng gave no speech";
    const Samples otherVoice =
        speechSamples(course.path(), QStringLiteral("I love my family."), platform::SoundRecorder::SampleRate);
    ASSERT_FALSE(otherVoice.empty());
    struct Case {
        const char *what;
        std::uint8_t kind;
        std::function<std::int32_t(const TRecNode &, TRecReport *)> show;
        const char *material;
        bool recordsByItself; // the answer's recording starts once the prompt is said
    };
    const Case cases[] = {
        {"simultaneous translation", 8,
         [](const TRecNode &n, TRecReport *r) { return Drill08Show(0, n, "Disk1\\Translate", r); },
         "Disk1\\Translate\\text.txt", true},
        {"pronunciation", 5, [](const TRecNode &n, TRecReport *r) { return Drill05Show(0, n, "Disk1\\Sounds", r); },
         "Disk1\\Sounds\\words.txt", false},
    };
    for (const Case &c : cases) {
        // Each case starts without a recording, otherwise the previous exercise's take could pass
        // for this one's.
        QFile::remove(course.filePath(QStringLiteral("Pupils/Ivanov/S1_3.wav")));
        const TRecNode n = exerciseNodeOf(c.kind, QStringLiteral("Упражнение"), {QString::fromLatin1(c.material)});
        // Brings the window to a running recording that already hears the voice. The caller ends
        // it, with Space to keep the take or Escape to leave.
        const auto recordAndStop = [&](QDialog *w) {
            if (!c.recordsByItself)
                pressKey(w, Qt::Key_Space);
            QTRY_COMPARE(recordButton(w)->text(), QStringLiteral("Остановить"));
            // A level above zero shows that voiced samples have come in; a take stopped before
            // that could be refused as silent.
            QTRY_VERIFY(w->findChild<LevelMeter *>()->shown() > 0);
        };
        driveExercise([&] { return c.show(n, &record); }, [&](QDialog *w) {
            recordAndStop(w);
            pressKey(w, Qt::Key_Space);
            QTRY_COMPARE(recordButton(w)->text(), QStringLiteral("Записать"));
            EXPECT_EQ(statusOf(w), QStringLiteral("Запись сохранена.")) << c.what;
            w->reject();
        });
        // Read after the exercise has closed, so anything written on closing is part of the bytes
        // compared later.
        const QByteArray voiced = recordingBytes();
        ASSERT_FALSE(voiced.isEmpty()) << c.what;
        EXPECT_EQ(phrasesOf(PupilRecording(KeptRecordingFile)), std::vector<int>{1}) << c.what;

        // Another answer comes in, and the pupil leaves while it is being recorded.
        const Samples first = voice;
        // The second answer must differ from the first: the same speech recorded again could give
        // the same bytes and hide a replacement.
        voice = otherVoice;
        driveExercise([&] { return c.show(n, &record); }, [&](QDialog *w) {
            recordAndStop(w);
            pressKey(w, Qt::Key_Escape);
        });
        // Put back so that the next case begins with the first phrase again.
        voice = first;
        EXPECT_EQ(recordingBytes(), voiced) << c.what;
    }
}

TEST_F(TakeKeepingTest, ATakeWithoutAVoiceIsNotKept)
{
    // At 16000 samples a second, 24000 zeros are 1.5 s, which the time label shows as 0:01.
    voice = Samples(24000, 0);
    const TRecNode n = exerciseNodeOf(5, QStringLiteral("Упражнение"), {QStringLiteral("Disk1\\Sounds\\words.txt")});
    driveExercise([&] { return Drill05Show(0, n, "Disk1\\Sounds", &record); }, [&](QDialog *w) {
        pressKey(w, Qt::Key_Space);
        QTRY_COMPARE(recordButton(w)->text(), QStringLiteral("Остановить"));
        // The silence has come in: a second and a half of it.
        QTRY_COMPARE(w->findChild<QLabel *>(QStringLiteral("RecordingTime"))->text(), QStringLiteral("0:01 из 1:00"));
        pressKey(w, Qt::Key_Space);
        QTRY_COMPARE(statusOf(w), QStringLiteral("Не слышно голоса — проверьте микрофон и запишите ещё раз."));
        w->reject();
    });
    // A refused first take must not even create the recording file.
    EXPECT_FALSE(QFile::exists(course.filePath(QStringLiteral("Pupils/Ivanov/S1_3.wav"))));
    // The refused take does not count as work done: the exercise is still stored as one where only
    // the instruction was seen.
    EXPECT_EQ(record.KindRes, KindResInstructionOnly);
}

// Moved to another word, the recording bar shows that word's own take, not the last one made.
TEST_F(TakeKeepingTest, EachWordShowsItsOwnTakeState)
{
    ASSERT_FALSE(voice.empty()) << "espeak-ng gave no speech";
    // The division drops the fraction and the seconds are padded to two digits: 28000 samples at
    // 16000 a second would give 1, shown as 0:01. This fits only speech shorter than a minute.
    const QString taken = QStringLiteral("0:%1 из 1:00")
                              .arg(static_cast<int>(voice.size()) / platform::SoundRecorder::SampleRate, 2, 10,
                                   QLatin1Char('0'));
    const TRecNode n = exerciseNodeOf(5, QStringLiteral("Упражнение"), {QStringLiteral("Disk1\\Sounds\\words.txt")});
    driveExercise([&] { return Drill05Show(0, n, "Disk1\\Sounds", &record); }, [&](QDialog *w) {
        const auto timeShown = [w] { return w->findChild<QLabel *>(QStringLiteral("RecordingTime"))->text(); };
        pressKey(w, Qt::Key_Space);
        QTRY_COMPARE(recordButton(w)->text(), QStringLiteral("Остановить"));
        // Space must not end the take before some voice has been heard, or there would be no saved
        // take to come back to.
        QTRY_VERIFY(w->findChild<LevelMeter *>()->shown() > 0);
        pressKey(w, Qt::Key_Space);
        QTRY_COMPARE(statusOf(w), QStringLiteral("Запись сохранена."));
        EXPECT_EQ(timeShown(), taken);
        // The labels are compared at once, without retrying, so the window has to update them
        // while it handles the key.
        pressKey(w, Qt::Key_Down); // a word without a take
        EXPECT_EQ(statusOf(w), QString());
        EXPECT_EQ(timeShown(), QStringLiteral("0:00 из 1:00"));
        pressKey(w, Qt::Key_Up); // back to the word with one
        // The state must come from the word's own kept take, as moving away has just cleared both
        // labels.
        EXPECT_EQ(statusOf(w), QStringLiteral("Запись сохранена."));
        EXPECT_EQ(timeShown(), taken);
        w->reject();
    });
}

} // namespace
