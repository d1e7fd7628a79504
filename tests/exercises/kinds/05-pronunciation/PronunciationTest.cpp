// Drill05, pronunciation, driven through its widgets: the microphone is a test back end
// that hands over a "voice" of known samples; what the module writes into the progress
// record and into the pupil's folder is checked, and which sound, or which part of the
// recording, each key plays.

#include "AnswerLog.h"
#include "AttemptPlace.h"
#include "DrillCore.h"
#include "LevelMeter.h"
#include "ModuleFunctions.h"
#include "PhraseDelegate.h"
#include "PupilRecording.h"
#include "SoundRecorder.h"
#include "WavWriter.h"

#include "ExerciseDriver.h"
#include "ExerciseWindowParts.h"
#include "FileSizeLimit.h"
#include "ShortStringText.h"
#include "ToneFile.h"
#include "VoiceModulesTest.h"

#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

// Space both starts and stops a take. Stopping one plays the word's model and then the new take,
// so the growing played list shows which stretch of S1_3.wav each word owns after every step.
TEST_F(VoiceModulesTest, EachWordIsRecordedAndHeardRightAfterItsModel)
{
    const TRecNode n = node(5, {Words});
    const auto code = driveExercise([&] { return Drill05Show(0, n, "Disk1\\Sounds", &record); }, [&](QDialog *w) {
        EXPECT_EQ(focusName(w), QStringLiteral("PronunciationList"));
        QTRY_COMPARE(played, QStringList{"three.wav"});
        pressKey(w, Qt::Key_Space);
        EXPECT_EQ(child<QPushButton>(w, "RecordTake")->text(), QStringLiteral("Остановить"));
        // The test voice has to hand over its samples before the second Space stops the take; the
        // lengths checked later, 24000 frames for this one, count on that.
        waitForTheVoice(w);
        EXPECT_EQ(textOf(w, "RecordingTime"), QStringLiteral("0:01 из 1:00"));
        pressKey(w, Qt::Key_Space);
        EXPECT_EQ(textOf(w, "RecordingStatus"), QStringLiteral("Запись сохранена."));
        // The first three.wav came from opening the word; the second, with the take after it, from
        // stopping the recording. The take's suffix is its first frame and its length within
        // S1_3.wav.
        QTRY_COMPARE(played, (QStringList{"three.wav", "three.wav", "S1_3.wav 0+24000"}));

        pressKey(w, Qt::Key_Down);
        // Changed before the next recording starts. Each take gets its own length and level, so
        // the final comparison can tell by the samples alone whose sound is left in the file.
        voiceFrames = 16000;
        voiceLevel = 2000;
        pressKey(w, Qt::Key_Space);
        waitForTheVoice(w);
        pressKey(w, Qt::Key_Space);
        // The mid(3) drops what the first word played. Moving to the second word plays this.wav
        // once, the comparison plays it again, and the take sits behind the first one, from frame
        // 24000.
        QTRY_COMPARE(played.mid(3), (QStringList{"this.wav", "this.wav", "S1_3.wav 24000+16000"}));

        // The first word again: its new take replaces the old one, the second word's stays.
        pressKey(w, Qt::Key_Up);
        voiceFrames = 8000;
        voiceLevel = 3000;
        pressKey(w, Qt::Key_Space);
        waitForTheVoice(w);
        pressKey(w, Qt::Key_Space);
        // The first word's 24000 frames are gone, so the second word's 16000 move to the start of
        // the file and the new take follows from frame 16000. Its number is still that of word 1.
        QTRY_COMPARE(played.mid(6), (QStringList{"three.wav", "three.wav", "S1_3.wav 16000+8000"}));
        pressKey(w, Qt::Key_Right);
        // Right repeats the comparison, the model and then the stored take, without recording
        // again.
        QTRY_COMPARE(played.mid(9), (QStringList{"three.wav", "S1_3.wav 16000+8000"}));
        EXPECT_EQ(textOf(w, "PronunciationProgress"), QStringLiteral("Слово 1 из 3 · записано: 2"));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    // The third word has no take: not viewed yet.
    expectResult(KindResInstructionOnly, Words);
    EXPECT_EQ(pupilFolder(), QStringList{"S1_3.wav"});
    // A take here is the phrase number, the first frame and the length. Word 1 is listed first
    // although its sound now lies after word 2's.
    EXPECT_EQ(takes(), (std::vector<Take>{{1, 16000, 8000}, {2, 0, 16000}}));
    // The whole file is compared: 16000 samples of level 2000, then 8000 of 3000. A leftover of
    // the replaced take would make it longer or differ in level.
    Samples expected(16000, 2000);
    expected.insert(expected.end(), 8000, 3000);
    EXPECT_EQ(recorded(), expected);
}

TEST_F(VoiceModulesTest, TheAnswerLogTellsEachTakesWordAndItsModel)
{
    course.makeFolder(QStringLiteral("Pupils/Log"));
    // Stays alive to the end of the test body, so the place is set for the whole run of the
    // exercise. The log is later read back from the same folder.
    const AttemptPlaceScope place({QStringLiteral("Pupils\\Log"), 1, 3});
    const TRecNode n = node(5, {Words});
    driveExercise([&] { return Drill05Show(0, n, "Disk1\\Sounds", &record); }, [&](QDialog *w) {
        QTRY_COMPARE(played, QStringList{"three.wav"});
        pressKey(w, Qt::Key_Down);
        pressKey(w, Qt::Key_Space);
        waitForTheVoice(w);
        pressKey(w, Qt::Key_Space);
        // Waiting for this status makes sure the take is saved before the exercise is left and the
        // log is read.
        QTRY_COMPARE(textOf(w, "RecordingStatus"), QStringLiteral("Запись сохранена."));
        leaveBy(w, "ExerciseNext");
    });
    const AnswerLogReading log = AnswerLog(course.filePath(QStringLiteral("Pupils/Log"))).read();
    // An assertion, because the lines after it index the first attempt; on failure it prints the
    // problems the log reader found.
    ASSERT_EQ(log.attempts.size(), 1u) << log.problems.join(u'\n').toStdString();
    ASSERT_EQ(log.attempts[0].takes.size(), 1u);
    const AttemptTake &take = log.attempts[0].takes[0];
    // Phrases are numbered from 1: one Down from the first word gives 2, not the list row 1.
    EXPECT_EQ(take.phrase, 2);
    EXPECT_EQ(take.text, QStringLiteral("this"));
    // The module is given a folder with backslashes relative to the course, but the log must hold
    // the model's full path.
    EXPECT_EQ(take.model, QFileInfo(course.filePath(QStringLiteral("Disk1/Sounds/this.wav"))).absoluteFilePath());
}

TEST_F(VoiceModulesTest, WordsLeftWithoutARecordingCountAsTheInstructionOnly)
{
    const TRecNode n = node(5, {Words});
    const auto code = driveExercise([&] { return Drill05Show(0, n, "Disk1\\Sounds", &record); }, [&](QDialog *w) {
        pressKey(w, Qt::Key_Down);
        pressKey(w, Qt::Key_Down);
        pressKey(w, Qt::Key_Return);
        // Opening plays the first word, each Down plays the word it reaches, and Return plays the
        // current one again, hence mother.wav twice.
        QTRY_COMPARE(played, (QStringList{"three.wav", "this.wav", "mother.wav", "mother.wav"}));
        // Nothing to compare yet.
        EXPECT_FALSE(child<QPushButton>(w, "CompareTake")->isEnabled());
        pressKey(w, Qt::Key_Escape);
    });
    EXPECT_EQ(code, BackToTheMenu);
    // With no take made the expected text is empty, whereas the run that left one word of three
    // unrecorded expects Words beside the same result.
    expectResult(KindResInstructionOnly, QString());
    EXPECT_TRUE(pupilFolder().isEmpty());
}

TEST_F(VoiceModulesTest, WithoutAMicrophoneTheWordsAreStillWorkedThrough)
{
    microphoneProblem = QStringLiteral("нет микрофона");
    const TRecNode n = node(5, {Words});
    driveExercise([&] { return Drill05Show(0, n, "Disk1\\Sounds", &record); }, [&](QDialog *w) {
        QTRY_COMPARE(textOf(w, "RecordingStatus"),
                     QStringLiteral("Запись недоступна: нет микрофона. Упражнение можно выполнить и без записи."));
        // Recording is tried even though the window has already called it unavailable; the attempt
        // must give its own message instead of doing nothing.
        pressKey(w, Qt::Key_Space);
        QTRY_COMPARE(textOf(w, "RecordingStatus"), QStringLiteral("Запись не сохранена: нет микрофона."));
        // End jumps from the first word to the last, so this.wav is never played. That gap is what
        // keeps the result at the instruction only.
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
    // Puts a take of phrase 1 into the pupil's file beforehand; its bytes are kept to compare with
    // at the end.
    writeRecording({1}, 16000);
    const QByteArray earlier = course.readFile(QStringLiteral("Pupils/Ivanov/S1_3.wav"));
    const TRecNode n = node(5, {Words});
    ::testing::internal::CaptureStderr();
    driveExercise([&] { return Drill05Show(0, n, "Disk1\\Sounds", &record); }, [&](QDialog *w) {
        pressKey(w, Qt::Key_Down);
        // The limit is set once the earlier file exists and lasts until the window is rejected. It
        // leaves 8000 bytes beyond the earlier file's size, too few for the new take beside the
        // old one.
        const ScopedFileSizeLimit full(earlier.size() + 8000);
        pressKey(w, Qt::Key_Space);
        // A single Space is pressed: the failed write ends the recording by itself, and the button
        // is back at its starting text.
        QTRY_COMPARE(textOf(w, "RecordingStatus"),
                     QStringLiteral("Запись не сохранена: на диске нет места. Прежняя запись осталась как была."));
        EXPECT_EQ(child<QPushButton>(w, "RecordTake")->text(), QStringLiteral("Записать"));
        w->reject();
    });
    ::testing::internal::GetCapturedStderr();
    expectResult(KindResInstructionOnly, QString());
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Ivanov/S1_3.wav")), earlier);
    // The failed write must not leave a second, half-written file beside the earlier recording.
    EXPECT_EQ(pupilFolder(), QStringList{"S1_3.wav"});
}

TEST_F(VoiceModulesTest, AWordWithoutAModelSoundIsAMaterialProblem)
{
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
    // Compared byte for byte: material that cannot be used must leave the progress record exactly
    // as it was, not even marked as instruction only.
    EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
}
