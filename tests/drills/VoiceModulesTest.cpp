// The modules that record the pupil and play the recording back, driven through their
// widgets: pronunciation (Drill05), simultaneous translation (Drill08) and listening to
// one's own recording (Drill02, kinds 9, 11 and 13). The microphone is a test back end
// that hands over a "voice" of known samples; what each module writes into the progress
// record and into the pupil's folder is checked, and which sound, or which part of the
// recording, each key plays.

#include "DrillCore.h"
#include "LevelMeter.h"
#include "ModuleFunctions.h"
#include "PhraseDelegate.h"
#include "PupilRecording.h"
#include "SoundRecorder.h"
#include "WavWriter.h"

#include "AudioServer.h"
#include "ExerciseDriver.h"
#include "ExerciseNode.h"
#include "FileSizeLimit.h"
#include "PrivateSoundServer.h"
#include "ScopedBackend.h"
#include "ShortStringText.h"
#include "SoundPlayer.h"
#include "TemporaryCourse.h"
#include "ToneFile.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <sndfile.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Samples = std::vector<std::int16_t>;
using Microphone = std::function<common::Expected<Samples>()>;

// Course-relative names with backslashes, as the nodes and the record carry them. The helpers
// below reach the same recording on disk as "Pupils/Ivanov/S1_3.wav", so the two spellings have to
// be changed together.
const QString PupilFile = QStringLiteral("Pupils\\Ivanov\\S1_3.wav");
const QString Words = QStringLiteral("Disk1\\Sounds\\words.txt");
const QString Text = QStringLiteral("Disk1\\Translate\\text.txt");

// Fixture with both ends of the sound replaced: requests to play are noted as text in `played`,
// and requests to record are answered from the three voice members. Each test gets its own course
// folder, with an empty folder for the pupil.
class VoiceModulesTest : public ::testing::Test {
protected:
    VoiceModulesTest()
        : m_speaker(platform::soundRequestBackend(),
                    [this](const platform::SoundRequest &request) { played << describe(request); }),
          m_microphone(platform::soundRecorderBackend(), [this]() -> common::Expected<Samples> {
              // The members are read when a take asks for its voice, not when the fixture is
              // built. A test can therefore change the length, level or problem between two takes.
              if (!microphoneProblem.isEmpty())
                  return common::Expected<Samples>::failure(microphoneProblem);
              // A constant level makes a take recognisable in the finished file: 16000 samples of
              // 2000 can only be the take recorded with those settings.
              return Samples(static_cast<std::size_t>(voiceFrames), voiceLevel);
          })
    {
        std::memset(&before, 0xA5, sizeof before);
        // FileRes1 tells the module where the recording goes. FileRes2 starts empty, and a module
        // that has recorded something writes the name of its word list or text there.
        common::setText(before.FileRes1, PupilFile);
        before.FileRes2.length = 0;
        record = before;
        course.makeFolder(QStringLiteral("Pupils/Ivanov"));
        // Three words, because the first test records two of them and needs one left over to show
        // that the work is not finished.
        course.writeFile(QStringLiteral("Disk1/Sounds/words.txt"), "# th\n"
                                                                   "three\tθriː\tтри\tthree.wav\n"
                                                                   "this\tðɪs\tэто\tthis.wav\n"
                                                                   "mother\tˈmʌðə\tмама\tmother.wav\n");
        // The third column is the English model and the fourth the Russian sound. The third phrase
        // has no Russian sound, so its recording starts without waiting for one.
        course.writeFile(QStringLiteral("Disk1/Translate/text.txt"),
                         "This is my family.\tЭто моя семья.\tf1.wav\tf1-ru.wav\n"
                         "I love my family.\tЯ люблю свою семью.\tf2.wav\tf2-ru.wav\n"
                         "We live in a house.\tМы живём в доме.\tf3.wav\n");
        for (const char *sound : {"three.wav", "this.wav", "mother.wav"})
            writeToneWav(course.filePath(QStringLiteral("Disk1/Sounds/") + QLatin1String(sound)), 100);
        for (const char *sound : {"f1.wav", "f1-ru.wav", "f2.wav", "f2-ru.wav", "f3.wav"})
            writeToneWav(course.filePath(QStringLiteral("Disk1/Translate/") + QLatin1String(sound)), 100);
    }

    // "three.wav", or "S1_3.wav 24000+8000" for a part of a file.
    static QString describe(const platform::SoundRequest &request)
    {
        QString name = QFileInfo(request.hostPath).fileName();
        // A default section stands for the whole file and adds nothing to the name. A recording
        // played whole thus reads "S1_3.wav", and a take of it "S1_3.wav 0+8000".
        if (request.section != platform::SoundSection{})
            name += QStringLiteral(" %1+%2").arg(request.section.firstFrame).arg(request.section.frames);
        return name;
    }

    static TRecNode node(std::uint8_t kind, std::initializer_list<QString> files)
    {
        return exerciseNodeOf(kind, QStringLiteral("Упражнение урока"), files);
    }

    // Every byte of the record but the result and FileRes2 stays as the shell handed it over.
    void expectResult(std::uint8_t kind, const QString &secondFile) const
    {
        TRecReport expected = before;
        expected.KindRes = kind;
        expected.MarkRes = 0;
        // Set with the same setText() the fixture uses, on a field still full of 0xA5. The
        // comparison runs over the whole field, so the bytes behind the text have to agree as
        // well.
        common::setText(expected.FileRes2, secondFile);
        EXPECT_EQ(std::memcmp(&expected, &record, sizeof record), 0)
            << "kind " << int(record.KindRes) << ", FileRes2 " << qPrintable(common::textOf(record.FileRes2));
    }

    QStringList pupilFolder() const
    {
        // Hidden files are listed too, so a temporary take left behind under a dotted name would
        // show up in the comparison.
        return QDir(course.filePath(QStringLiteral("Pupils/Ivanov"))).entryList(QDir::Files | QDir::Hidden);
    }

    // The recording's samples, and its takes.
    Samples recorded() const
    {
        // libsndfile wants the structure zeroed before a file is opened for reading, then fills in
        // the frame count used below.
        SF_INFO info{};
        SNDFILE *file = sf_open(QFile::encodeName(course.filePath(QStringLiteral("Pupils/Ivanov/S1_3.wav"))).constData(),
                                SFM_READ, &info);
        if (!file)
            return {};
        // One sample per frame, which fits a recording with a single channel. A file that cannot
        // be opened gives an empty vector, which no expected recording equals.
        Samples samples(static_cast<std::size_t>(info.frames));
        sf_readf_short(file, samples.data(), info.frames);
        sf_close(file);
        return samples;
    }
    std::vector<Take> takes() const
    {
        // A new object is built from the file's name, so the takes are those of the saved
        // recording and not what the module held in memory.
        PupilRecording recording(PupilFile);
        return recording.takes();
    }

    // A recording with takes of the given phrases, each of `frames` samples of the phrase's
    // number times 1000.
    void writeRecording(std::initializer_list<int> phrases, int frames = 8000)
    {
        // Each phrase goes through the full order: begin a take, append, commit, then keep it in
        // the recording. For {1, 3} with 8000 frames this gives phrase 1 at frame 0 and phrase 3
        // at frame 8000. The level must fit 16 bits, so phrase numbers up to 32 work.
        for (int phrase : phrases) {
            PupilRecording recording(PupilFile);
            auto take = recording.beginTake(phrase);
            ASSERT_TRUE(take.ok());
            // keepTake() is given the take by the path of its file, so that path is noted while
            // the take is at hand.
            const QString takeFile = take.value()->hostPath();
            const Samples voice(static_cast<std::size_t>(frames), static_cast<std::int16_t>(phrase * 1000));
            ASSERT_TRUE(take.value()->append(voice.data(), frames).ok());
            ASSERT_TRUE(take.value()->commit().ok());
            ASSERT_TRUE(recording.keepTake(phrase, takeFile).ok());
        }
    }

    TemporaryCourse course;
    QStringList played;
    TRecReport before;
    TRecReport record;
    // What the microphone hands over for the next take.
    int voiceFrames = 24000;
    // Must stay above zero for waitForTheVoice(), which looks for a reading above zero on the
    // meter.
    std::int16_t voiceLevel = 1000;
    // Empty means a working microphone. Any text makes each request for a voice fail with that
    // text.
    QString microphoneProblem;

private:
    // Both back ends capture `this`. Declared after the members they use, they are destroyed
    // before them.
    platform::ScopedBackend<std::function<void(const platform::SoundRequest &)>> m_speaker;
    platform::ScopedBackend<Microphone> m_microphone;
};

template <typename T>
T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QString textOf(QWidget *window, const char *label)
{
    // Gives the text of a hidden label as well, so a test that cares about visibility has to ask
    // for it separately.
    return child<QLabel>(window, label)->text();
}

void leaveBy(QDialog *window, const char *button)
{
    // Also used for buttons that do not close the window, such as PlayTake: it only tabs there and
    // presses Return.
    ASSERT_TRUE(tabTo(window, QString::fromLatin1(button))) << button;
    pressKey(window, Qt::Key_Return);
}

// Waits until the microphone's voice has come in: the meter shows it.
void waitForTheVoice(QDialog *window)
{
    // The voice arrives through the event loop after the recording has started. Tests wait here
    // before stopping, so that the take holds the whole voice and its length can be compared
    // exactly.
    QTRY_VERIFY(child<LevelMeter>(window, "LevelMeter")->shown() > 0);
}

} // namespace

// Drill05, pronunciation.

TEST_F(VoiceModulesTest, EachWordIsRecordedAndHeardRightAfterItsModel)
{
    const TRecNode n = node(5, {Words});
    const auto code = driveExercise([&] { return Drill05Show(0, n, "Disk1\\Sounds", &record); }, [&](QDialog *w) {
        EXPECT_EQ(focusName(w), QStringLiteral("PronunciationList"));
        QTRY_COMPARE(played, QStringList{"three.wav"});
        pressKey(w, Qt::Key_Space);
        EXPECT_EQ(child<QPushButton>(w, "RecordTake")->text(), QStringLiteral("Остановить"));
        waitForTheVoice(w);
        EXPECT_EQ(textOf(w, "RecordingTime"), QStringLiteral("0:01 из 1:00"));
        pressKey(w, Qt::Key_Space);
        EXPECT_EQ(textOf(w, "RecordingStatus"), QStringLiteral("Запись сохранена."));
        // The first entry is the model heard on opening. Stopping the take adds the model once
        // more and then the take, which is the whole file so far: frames 0 to 24000.
        QTRY_COMPARE(played, (QStringList{"three.wav", "three.wav", "S1_3.wav 0+24000"}));

        pressKey(w, Qt::Key_Down);
        // Set before the Space that starts the take, since the microphone reads both values then.
        voiceFrames = 16000;
        voiceLevel = 2000;
        pressKey(w, Qt::Key_Space);
        waitForTheVoice(w);
        pressKey(w, Qt::Key_Space);
        // Skips the three entries already checked. Down plays the model, the stop plays it again,
        // and the new take begins at 24000, right behind the first word's.
        QTRY_COMPARE(played.mid(3), (QStringList{"this.wav", "this.wav", "S1_3.wav 24000+16000"}));

        // The first word again: its new take replaces the old one, the second word's stays.
        pressKey(w, Qt::Key_Up);
        voiceFrames = 8000;
        voiceLevel = 3000;
        pressKey(w, Qt::Key_Space);
        waitForTheVoice(w);
        pressKey(w, Qt::Key_Space);
        // The first word's old take, 24000 frames, is cut out. The second word's take moves from
        // 24000 to 0, and the new one is appended behind it at 16000.
        QTRY_COMPARE(played.mid(6), (QStringList{"three.wav", "three.wav", "S1_3.wav 16000+8000"}));
        pressKey(w, Qt::Key_Right);
        // Right compares without recording: the model once, then the take at its new place.
        QTRY_COMPARE(played.mid(9), (QStringList{"three.wav", "S1_3.wav 16000+8000"}));
        // Three takes were made, but the count is of words that have one.
        EXPECT_EQ(textOf(w, "PronunciationProgress"), QStringLiteral("Слово 1 из 3 · записано: 2"));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    // The third word has no take: not viewed yet.
    expectResult(KindResInstructionOnly, Words);
    EXPECT_EQ(pupilFolder(), QStringList{"S1_3.wav"});
    // Listed by phrase number, although in the file phrase 2 now comes first. The samples below
    // confirm it: 16000 of level 2000, then 8000 of level 3000, and nothing left of the first
    // take's 1000.
    EXPECT_EQ(takes(), (std::vector<Take>{{1, 16000, 8000}, {2, 0, 16000}}));
    Samples expected(16000, 2000);
    expected.insert(expected.end(), 8000, 3000);
    EXPECT_EQ(recorded(), expected);
}

TEST_F(VoiceModulesTest, WordsLeftWithoutARecordingCountAsTheInstructionOnly)
{
    const TRecNode n = node(5, {Words});
    const auto code = driveExercise([&] { return Drill05Show(0, n, "Disk1\\Sounds", &record); }, [&](QDialog *w) {
        pressKey(w, Qt::Key_Down);
        pressKey(w, Qt::Key_Down);
        pressKey(w, Qt::Key_Return);
        // Two steps down reach the last word, each playing its model, and Return repeats it. All
        // three models were heard, yet with no take made the result is the instruction only and
        // FileRes2 stays empty.
        QTRY_COMPARE(played, (QStringList{"three.wav", "this.wav", "mother.wav", "mother.wav"}));
        // Nothing to compare yet.
        EXPECT_FALSE(child<QPushButton>(w, "CompareTake")->isEnabled());
        pressKey(w, Qt::Key_Escape);
    });
    EXPECT_EQ(code, BackToTheMenu);
    expectResult(KindResInstructionOnly, QString());
    EXPECT_TRUE(pupilFolder().isEmpty());
}

TEST_F(VoiceModulesTest, WithoutAMicrophoneTheWordsAreStillWorkedThrough)
{
    microphoneProblem = QStringLiteral("нет микрофона");
    const TRecNode n = node(5, {Words});
    driveExercise([&] { return Drill05Show(0, n, "Disk1\\Sounds", &record); }, [&](QDialog *w) {
        // Reported before any key is pressed, so the pupil knows it without trying to record.
        QTRY_COMPARE(textOf(w, "RecordingStatus"),
                     QStringLiteral("Запись недоступна: нет микрофона. Упражнение можно выполнить и без записи."));
        pressKey(w, Qt::Key_Space);
        QTRY_COMPARE(textOf(w, "RecordingStatus"), QStringLiteral("Запись не сохранена: нет микрофона."));
        // Jumps from the first word straight to the last.
        pressKey(w, Qt::Key_End);
        QTRY_COMPARE(played.last(), QStringLiteral("mother.wav"));
        leaveBy(w, "ExerciseNext");
    });
    // The second word's model was passed over, never heard: not viewed yet.
    expectResult(KindResInstructionOnly, QString());
    EXPECT_TRUE(pupilFolder().isEmpty());
}

TEST_F(VoiceModulesTest, AFullDiskKeepsTheEarlierRecordingAndSaysWhy)
{
    // A real earlier recording, one take of 16000 frames, so that there is something to lose.
    writeRecording({1}, 16000);
    const QByteArray earlier = course.readFile(QStringLiteral("Pupils/Ivanov/S1_3.wav"));
    const TRecNode n = node(5, {Words});
    ::testing::internal::CaptureStderr();
    driveExercise([&] { return Drill05Show(0, n, "Disk1\\Sounds", &record); }, [&](QDialog *w) {
        pressKey(w, Qt::Key_Down);
        // At two bytes a sample the earlier file holds 32000 bytes of sound, so the limit is a
        // little over 40000. The voice needs 24000 × 2 = 48000 and cannot fit even in a file of
        // its own. The limit ends with this scope, before the files are read back.
        const ScopedFileSizeLimit full(earlier.size() + 8000);
        pressKey(w, Qt::Key_Space);
        QTRY_COMPARE(textOf(w, "RecordingStatus"),
                     QStringLiteral("Запись не сохранена: на диске нет места. Прежняя запись осталась как была."));
        // The failed take has ended by itself; the second Space that normally stops it was never
        // pressed.
        EXPECT_EQ(child<QPushButton>(w, "RecordTake")->text(), QStringLiteral("Записать"));
        w->reject();
    });
    ::testing::internal::GetCapturedStderr();
    // The earlier take does not count for FileRes2: nothing was recorded during this exercise.
    expectResult(KindResInstructionOnly, QString());
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Ivanov/S1_3.wav")), earlier);
    EXPECT_EQ(pupilFolder(), QStringList{"S1_3.wav"});
}

TEST_F(VoiceModulesTest, AWordWithoutAModelSoundIsAMaterialProblem)
{
    // The second word has no sound column. The text module's vocabulary may leave it out, but here
    // each word needs a model to be repeated after.
    course.writeFile(QStringLiteral("Disk1/Sounds/words.txt"), "three\tθriː\tтри\tthree.wav\nthis\tðɪs\tэто\n");
    const TRecNode n = node(5, {Words});
    QString problem;
    ::testing::internal::CaptureStderr();
    driveExercise([&] { return Drill05Show(0, n, "Disk1\\Sounds", &record); }, [&](QDialog *w) {
        problem = textOf(w, "ExerciseProblemPage");
        w->reject();
    });
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(problem.contains(QStringLiteral("Файл «Disk1\\Sounds\\words.txt», строка 2: у слова «this» нет "
                                                "звука-образца.")))
        << qPrintable(problem);
    EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
}

// Drill08, simultaneous translation.

TEST_F(VoiceModulesTest, PhraseByPhraseEachAnswerIsFollowedByItsModel)
{
    const TRecNode n = node(8, {Text});
    const auto code = driveExercise([&] { return Drill08Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
        EXPECT_EQ(focusName(w), QStringLiteral("NextStep"));
        EXPECT_EQ(textOf(w, "RussianPhrase"), QStringLiteral("Это моя семья."));
        EXPECT_TRUE(textOf(w, "EnglishPhrase").isEmpty());
        // The Russian phrase is played on opening, and the recording waits until it has ended.
        QTRY_COMPARE(played, QStringList{"f1-ru.wav"});
        // Once the phrase is said, the recording starts by itself.
        QTRY_COMPARE(child<QPushButton>(w, "RecordTake")->text(), QStringLiteral("Остановить"));
        EXPECT_EQ(child<QPushButton>(w, "NextStep")->text(), QStringLiteral("Готово"));
        waitForTheVoice(w);
        // With the caption "Готово" the key ends the answer: the recording stops, the English
        // appears at once and its model is played.
        pressKey(w, Qt::Key_Space);
        EXPECT_EQ(textOf(w, "EnglishPhrase"), QStringLiteral("This is my family."));
        QTRY_COMPARE(played, (QStringList{"f1-ru.wav", "f1.wav"}));
        EXPECT_EQ(child<QPushButton>(w, "NextStep")->text(), QStringLiteral("Дальше"));

        pressKey(w, Qt::Key_Space);
        // Set after the key and still in time, because the second recording does not start until
        // "f2-ru.wav" has been played.
        voiceFrames = 16000;
        QTRY_COMPARE(child<QPushButton>(w, "RecordTake")->text(), QStringLiteral("Остановить"));
        waitForTheVoice(w);
        pressKey(w, Qt::Key_Return);
        QTRY_COMPARE(played.mid(2), (QStringList{"f2-ru.wav", "f2.wav"}));
        // PlayTake does not leave the exercise; it plays the answer just given. The focus stays
        // there, so the test has to tab back to NextStep before it can go on.
        leaveBy(w, "PlayTake");
        QTRY_COMPARE(played.mid(4), QStringList{"S1_3.wav 24000+16000"});

        // The third phrase has no Russian sound: the recording starts at once.
        ASSERT_TRUE(tabTo(w, QStringLiteral("NextStep")));
        pressKey(w, Qt::Key_Space);
        EXPECT_EQ(textOf(w, "PhraseProgress"), QStringLiteral("Фраза 3 из 3"));
        // Read without waiting, unlike for the first two phrases: with no Russian sound to hear
        // out, the recording is running by the time the key press returns.
        EXPECT_EQ(child<QPushButton>(w, "RecordTake")->text(), QStringLiteral("Остановить"));
        waitForTheVoice(w);
        pressKey(w, Qt::Key_Space);
        QTRY_COMPARE(played.mid(5), QStringList{"f3.wav"});
        EXPECT_EQ(child<QPushButton>(w, "NextStep")->text(), QStringLiteral("Итоги"));
        pressKey(w, Qt::Key_Space);
        auto *review = child<QListWidget>(w, "ReviewList");
        ASSERT_TRUE(review->isVisible());
        EXPECT_EQ(focusName(w), QStringLiteral("ReviewList"));
        EXPECT_EQ(review->item(0)->text(), QStringLiteral("This is my family."));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResViewed, Text);
    EXPECT_EQ(pupilFolder(), QStringList{"S1_3.wav"});
    // The third answer keeps the length set for the second, so the starts are 0, 24000 and 24000 +
    // 16000 = 40000.
    EXPECT_EQ(takes(), (std::vector<Take>{{1, 0, 24000}, {2, 24000, 16000}, {3, 40000, 16000}}));
}

TEST_F(VoiceModulesTest, TheWholeTextGoesOnWithoutModelsUntilItsEnd)
{
    const TRecNode n = node(10, {Text});
    driveExercise([&] { return Drill08Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
        // One key press a phrase is enough in kind 10: stopping an answer goes straight to the
        // next phrase. Kinds 8 and 12 need a second press after the model.
        for (int phrase = 1; phrase <= 3; ++phrase) {
            QTRY_COMPARE(child<QPushButton>(w, "RecordTake")->text(), QStringLiteral("Остановить"));
            waitForTheVoice(w);
            pressKey(w, Qt::Key_Space);
        }
        // No English model was played between the answers, and the third phrase has no Russian
        // sound, so two entries are all there is.
        EXPECT_EQ(played, (QStringList{"f1-ru.wav", "f2-ru.wav"}));
        ASSERT_TRUE(child<QListWidget>(w, "ReviewList")->isVisible());
        // At the end, the pupil and the speaker in turn.
        QTest::mouseClick(child<QPushButton>(w, "WholeRecording"), Qt::LeftButton);
        // All three takes have the default 24000 frames, so they start at 0, 24000 and 48000, each
        // followed by its own phrase's model.
        QTRY_COMPARE(played.mid(2), (QStringList{"S1_3.wav 0+24000", "f1.wav", "S1_3.wav 24000+24000", "f2.wav",
                                                 "S1_3.wav 48000+24000", "f3.wav"}));
        w->reject();
    });
    expectResult(KindResViewed, Text);
}

TEST_F(VoiceModulesTest, ByEarTheEnglishIsNeverShown)
{
    const TRecNode n = node(12, {Text});
    driveExercise([&] { return Drill08Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
        for (int phrase = 1; phrase <= 3; ++phrase) {
            QTRY_COMPARE(child<QPushButton>(w, "RecordTake")->text(), QStringLiteral("Остановить"));
            waitForTheVoice(w);
            pressKey(w, Qt::Key_Space);
            // The model is still played after the answer; the label holds this notice in place of
            // the English.
            EXPECT_EQ(textOf(w, "EnglishPhrase"), QStringLiteral("(английский текст скрыт — слушайте)"));
            pressKey(w, Qt::Key_Space);
        }
        auto *review = child<QListWidget>(w, "ReviewList");
        ASSERT_TRUE(review->isVisible());
        for (int row = 0; row < review->count(); ++row)
            EXPECT_FALSE(review->item(row)->text().contains(QStringLiteral("family"))) << row;
        // The review lists the Russian phrases in kind 12, where kind 8 lists the English ones.
        EXPECT_EQ(review->item(0)->text(), QStringLiteral("Это моя семья."));
        w->reject();
    });
    expectResult(KindResViewed, Text);
}

TEST_F(VoiceModulesTest, AnAnswerStopsAtAMinuteAndTheModelFollows)
{
    // A second more than a minute of voice, so the limit is reached with sound still coming in.
    voiceFrames = 61 * platform::SoundRecorder::SampleRate;
    const TRecNode n = node(8, {Text});
    driveExercise([&] { return Drill08Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
        // No key is pressed in this test. Reaching the limit acts like "Готово": the take is
        // saved, the English is shown and the model follows.
        QTRY_COMPARE(played, (QStringList{"f1-ru.wav", "f1.wav"}));
        EXPECT_EQ(textOf(w, "RecordingStatus"), QStringLiteral("Прошло 1:00 — запись остановлена и сохранена."));
        EXPECT_EQ(textOf(w, "EnglishPhrase"), QStringLiteral("This is my family."));
        w->reject();
    });
    // The take is exactly as long as the limit, and the extra second is not in the file.
    EXPECT_EQ(takes(), (std::vector<Take>{{1, 0, platform::SoundRecorder::TakeFrameLimit}}));
}

TEST_F(VoiceModulesTest, WithoutAMicrophoneTheTranslationGoesOnAloud)
{
    microphoneProblem = QStringLiteral("нет микрофона");
    const TRecNode n = node(8, {Text});
    driveExercise([&] { return Drill08Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
        QTRY_COMPARE(played, QStringList{"f1-ru.wav"});
        // The step button moves on once the Russian has been heard, just as with a microphone,
        // while RecordTake keeps its idle caption. The phrase can be said aloud without being
        // recorded.
        QTRY_COMPARE(child<QPushButton>(w, "NextStep")->text(), QStringLiteral("Готово"));
        EXPECT_EQ(child<QPushButton>(w, "RecordTake")->text(), QStringLiteral("Записать"));
        EXPECT_TRUE(textOf(w, "RecordingStatus").startsWith(QStringLiteral("Запись недоступна: нет микрофона.")));
        pressKey(w, Qt::Key_Space);
        QTRY_COMPARE(played, (QStringList{"f1-ru.wav", "f1.wav"}));
        leaveBy(w, "ExerciseNext");
    });
    // One phrase of three gone through: not viewed yet.
    expectResult(KindResInstructionOnly, QString());
    EXPECT_TRUE(pupilFolder().isEmpty());
}

TEST_F(VoiceModulesTest, APhraseWithoutAModelSoundIsAMaterialProblem)
{
    // The second phrase has an empty third column and a sound in the fourth. The empty field keeps
    // its place, so the Russian sound is not taken for the missing model.
    course.writeFile(QStringLiteral("Disk1/Translate/text.txt"), "Hello.\tПривет.\tf1.wav\nBye.\tПока.\t\tf1-ru.wav\n");
    const TRecNode n = node(8, {Text});
    QString problem;
    ::testing::internal::CaptureStderr();
    driveExercise([&] { return Drill08Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
        problem = textOf(w, "ExerciseProblemPage");
        w->reject();
    });
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(problem.contains(QStringLiteral("Файл «Disk1\\Translate\\text.txt», строка 2: у фразы нет звука-образца.")))
        << qPrintable(problem);
    EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
}

// Drill02, kinds 9, 11 and 13: the pupil's recording from the exercise they build on.

TEST_F(VoiceModulesTest, PhraseByPhraseThePupilsTakeComesBeforeTheModel)
{
    writeRecording({1, 3});
    // These kinds get the recording from the node's second file, so FileRes1 is emptied to show it
    // is not needed. The snapshot must be taken again after this, or expectResult() would still
    // expect the old length.
    record.FileRes1.length = 0;
    before = record;
    const TRecNode n = node(9, {Text, PupilFile});
    const auto code = driveExercise([&] { return Drill02Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
        EXPECT_FALSE(child<QLabel>(w, "RecordingNote")->isVisible());
        auto *list = child<QListWidget>(w, "ReviewList");
        EXPECT_EQ(focusName(w), QStringLiteral("ReviewList"));
        EXPECT_EQ(list->item(0)->data(PhraseDelegate::TranslationRole).toString(), QStringLiteral("Это моя семья."));
        // The recording has takes of phrases 1 and 3 only, and the gap is marked in the
        // translation of row 1.
        EXPECT_EQ(list->item(1)->data(PhraseDelegate::TranslationRole).toString(),
                  QStringLiteral("Я люблю свою семью. (нет вашей записи)"));
        pressKey(w, Qt::Key_Return);
        QTRY_COMPARE(played, (QStringList{"S1_3.wav 0+8000", "f1.wav"}));
        pressKey(w, Qt::Key_Down);
        EXPECT_FALSE(child<QPushButton>(w, "PlayTake")->isEnabled());
        pressKey(w, Qt::Key_Space);
        // Without a take the model is played alone.
        QTRY_COMPARE(played.mid(2), QStringList{"f2.wav"});
        QTest::mouseClick(child<QPushButton>(w, "WholeRecording"), Qt::LeftButton);
        // In kind 9 the whole recording is the takes alone, with no models between them. Phrase 2
        // is passed over, so phrase 3 starts at frame 8000.
        QTRY_COMPARE(played.mid(3), (QStringList{"S1_3.wav 0+8000", "S1_3.wav 8000+8000"}));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResViewed, QString());
}

TEST_F(VoiceModulesTest, WithoutATextOfItsOwnKind9ShowsTheTextTheRecordingFollows)
{
    writeRecording({2});
    // The first name is empty and the text stands fifth. The three rows below can then only come
    // from that last name.
    const TRecNode n = node(9, {QString(), PupilFile, QString(), QString(), Text});
    driveExercise([&] { return Drill02Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
        auto *list = child<QListWidget>(w, "ReviewList");
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(1)->text(), QStringLiteral("I love my family."));
        pressKey(w, Qt::Key_Down);
        pressKey(w, Qt::Key_Return);
        // The only take is of phrase 2, so it starts at frame 0: places in the file follow the
        // takes and not the phrase numbers.
        QTRY_COMPARE(played, (QStringList{"S1_3.wav 0+8000", "f2.wav"}));
        w->reject();
    });
    EXPECT_EQ(record.KindRes, KindResViewed);
}

TEST_F(VoiceModulesTest, TheWholeRecordingAlternatesWithTheSpeaker)
{
    writeRecording({1, 2, 3});
    const TRecNode n = node(11, {Text, PupilFile});
    driveExercise([&] { return Drill02Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
        EXPECT_EQ(child<QPushButton>(w, "WholeRecording")->text(), QStringLiteral("Я и диктор по очереди"));
        QTest::mouseClick(child<QPushButton>(w, "WholeRecording"), Qt::LeftButton);
        // Kind 11 puts the model behind each take, where kind 9 plays the takes alone.
        QTRY_COMPARE(played, (QStringList{"S1_3.wav 0+8000", "f1.wav", "S1_3.wav 8000+8000", "f2.wav",
                                          "S1_3.wav 16000+8000", "f3.wav"}));
        w->reject();
    });
    EXPECT_EQ(record.KindRes, KindResViewed);
}

TEST_F(VoiceModulesTest, ARecordingThatCannotBePlayedIsSaidAndTheTextStillWorks)
{
    // One row for each way a recording can fail. `what` names the row in failure messages,
    // `prepare` puts the file in place, and `wholePlays` tells whether it can still be heard as a
    // whole.
    struct Case {
        const char *what;
        std::uint8_t kind;
        std::function<void()> prepare;
        QString recording;
        const char *note;
        bool wholePlays;
    };
    const Case cases[] = {
        {"missing", 9, [] {}, PupilFile, "Вашей записи «Pupils\\Ivanov\\S1_3.wav» нет на диске.", false},
        {"not a WAV", 11, [&] { course.writeFile(QStringLiteral("Pupils/Ivanov/S1_3.wav"), "not a sound"); },
         PupilFile, "Вашу запись не удаётся воспроизвести. Звук «Pupils\\Ivanov\\S1_3.wav» не является файлом WAV.",
         false},
        {"without phrase marks", 13,
         [&] { writeToneWav(course.filePath(QStringLiteral("Pupils/Ivanov/S1_3.wav")), 200, 16000); }, PupilFile,
         "Ваша запись не разделена на фразы: её можно послушать только целиком.", true},
        {"never named", 9, [] {}, QString(), "Для этого упражнения нет вашей записи.", false},
    };
    for (const Case &c : cases) {
        // The cases share one fixture, so the file, the `played` list and the record are reset for
        // each. Removing a file that is not there does no harm.
        QFile::remove(course.filePath(QStringLiteral("Pupils/Ivanov/S1_3.wav")));
        c.prepare();
        played.clear();
        record = before;
        const TRecNode n = node(c.kind, {Text, c.recording});
        driveExercise([&] { return Drill02Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
            auto *note = child<QLabel>(w, "RecordingNote");
            EXPECT_TRUE(note->isVisible()) << c.what;
            // Only the beginning is compared, so the note may go on after it.
            EXPECT_TRUE(note->text().startsWith(QString::fromUtf8(c.note))) << c.what << ": " << qPrintable(note->text());
            EXPECT_FALSE(child<QPushButton>(w, "PlayTake")->isEnabled()) << c.what;
            EXPECT_EQ(child<QPushButton>(w, "WholeRecording")->isEnabled(), c.wholePlays) << c.what;
            pressKey(w, Qt::Key_Return);
            // Return falls back to the model alone, in all four cases.
            QTRY_COMPARE(played, QStringList{"f1.wav"});
            if (c.wholePlays) {
                QTest::mouseClick(child<QPushButton>(w, "WholeRecording"), Qt::LeftButton);
                // No section in the name: with no phrase marks the file is played from end to end.
                QTRY_COMPARE(played, (QStringList{"f1.wav", "S1_3.wav"}));
                // Heard to its end: nothing is left to do.
                QTRY_VERIFY(!child<QLabel>(w, "ExerciseWorkLeft")->isVisible());
            }
            leaveBy(w, "ExerciseNext");
        });
        // Viewed once the recording was heard through: one that cannot be heard leaves the work undone.
        EXPECT_EQ(record.KindRes, c.wholePlays ? KindResViewed : KindResInstructionOnly) << c.what;
    }
}

// The same recording code with a real sound server: a new take of one phrase, recorded
// from the server, keeps the other phrase's take as it was.

TEST_F(VoiceModulesTest, ATakeRecordedFromTheServerKeepsTheOtherTakes)
{
    // 4000 samples of level 1000, low enough to be told from the tone recorded later.
    writeRecording({1}, 4000);
    // Empty functions take the place of the fixture's back ends for this test, so that the player
    // and the recorder work with the server started below. The fixture's own come back when these
    // go out of scope.
    platform::ScopedBackend<Microphone> realMicrophone(platform::soundRecorderBackend(), Microphone());
    platform::ScopedBackend<std::function<void(const platform::SoundRequest &)>> realSpeaker(
        platform::soundRequestBackend(), {});
    PrivateSoundServer daemon;
    ASSERT_TRUE(daemon.isRunning()) << qPrintable(daemon.problem());
    // The source is the monitor of the null output, so the recorder hears whatever the player
    // sends there and no sound hardware is needed.
    ASSERT_TRUE(daemon.control({QStringLiteral("set-default-source"), QStringLiteral("null.monitor")}));
    platform::AudioServer server;
    server.connectToServer();
    QSignalSpy ready(&server, &platform::AudioServer::ready);
    // Nothing can be played or recorded before the server is ready. The spy is created after the
    // connection was asked for, and wait() runs the event loop that brings the signal.
    ASSERT_TRUE(ready.wait(10000));
    platform::SoundPlayer player(server);
    platform::SoundRecorder recorder(server);
    QSignalSpy playing(&player, &platform::SoundPlayer::started);
    QSignalSpy finished(&recorder, &platform::SoundRecorder::finished);
    writeToneWav(course.filePath(QStringLiteral("tone.wav")), 4000);
    player.play(course.filePath(QStringLiteral("tone.wav")));
    // The tone has to be sounding before the take begins, or the take could hold silence only.
    ASSERT_TRUE(playing.wait(10000));

    PupilRecording recording(PupilFile);
    auto take = recording.beginTake(2);
    ASSERT_TRUE(take.ok()) << qPrintable(take.error());
    // The take is moved into the recorder, so `take` must not be used after this. The limit is
    // asked of the recording for phrase 2.
    recorder.start(std::move(take).value(), recording.takeFrameLimit(2));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.recordedFrames() > 8000, 10000);
    recorder.stop();
    // Checked without waiting: stop() has reported the finished take by the time it returns.
    ASSERT_EQ(finished.count(), 1);

    // The finished take goes into the recording once it is kept.
    ASSERT_TRUE(recording.keepTake(2, finished.front().at(0).toString()).ok());
    ASSERT_EQ(recording.state(), PupilRecording::State::Phrases);
    // An ASSERT, because both takes are dereferenced just below.
    ASSERT_EQ(recording.takes().size(), 2u);
    const Take kept = *recording.take(1);
    const Take added = *recording.take(2);
    EXPECT_EQ(kept, (Take{1, 0, 4000}));
    const Samples samples = recorded();
    // Phrase 1 still begins at frame 0 with its 4000 samples of 1000, unchanged by the keeping of
    // phrase 2.
    EXPECT_EQ(Samples(samples.begin(), samples.begin() + 4000), Samples(4000, 1000));
    int peak = 0;
    // Starts at the new take's first frame, so phrase 1's samples stay out of the peak. Even if
    // they slipped in, their 1000 is well under the 6000 asked for.
    for (auto it = samples.begin() + added.firstFrame; it != samples.end(); ++it)
        peak = std::max(peak, std::abs(static_cast<int>(*it)));
    EXPECT_GT(peak, 6000); // the tone, not silence
    EXPECT_EQ(pupilFolder(), QStringList{"S1_3.wav"});
}
