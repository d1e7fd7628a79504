// Drill08, simultaneous translation, driven through its widgets with a test microphone:
// each answer recorded and followed by its model, and what the module writes.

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

// One button, NextStep, leads through each phrase: it ends the answer, which shows and plays the
// model, and then goes on. Its text changes with the step, so the checks on it show where the
// exercise stands.
TEST_F(VoiceModulesTest, PhraseByPhraseEachAnswerIsFollowedByItsModel)
{
    const TRecNode n = node(8, {Text});
    const auto code = driveExercise([&] { return Drill08Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
        EXPECT_EQ(focusName(w), QStringLiteral("NextStep"));
        EXPECT_EQ(textOf(w, "RussianPhrase"), QStringLiteral("Это моя семья."));
        EXPECT_TRUE(textOf(w, "EnglishPhrase").isEmpty());
        QTRY_COMPARE(played, QStringList{"f1-ru.wav"});
        // Once the phrase is said, the recording starts by itself.
        QTRY_COMPARE(child<QPushButton>(w, "RecordTake")->text(), QStringLiteral("Остановить"));
        EXPECT_EQ(child<QPushButton>(w, "NextStep")->text(), QStringLiteral("Готово"));
        waitForTheVoice(w);
        // Ends the answer: the take is saved, and the English text, hidden until now, appears
        // together with the model's sound.
        pressKey(w, Qt::Key_Space);
        EXPECT_EQ(textOf(w, "EnglishPhrase"), QStringLiteral("This is my family."));
        QTRY_COMPARE(played, (QStringList{"f1-ru.wav", "f1.wav"}));
        EXPECT_EQ(child<QPushButton>(w, "NextStep")->text(), QStringLiteral("Дальше"));

        pressKey(w, Qt::Key_Space);
        // Still in time for the second take, as its recording waits until f2-ru.wav has been said.
        voiceFrames = 16000;
        QTRY_COMPARE(child<QPushButton>(w, "RecordTake")->text(), QStringLiteral("Остановить"));
        waitForTheVoice(w);
        // Return does the same as Space on this button.
        pressKey(w, Qt::Key_Return);
        QTRY_COMPARE(played.mid(2), (QStringList{"f2-ru.wav", "f2.wav"}));
        // The window stays open here: leaveBy is used to press PlayTake, which plays the current
        // phrase's take and no model.
        leaveBy(w, "PlayTake");
        QTRY_COMPARE(played.mid(4), QStringList{"S1_3.wav 24000+16000"});

        // The third phrase has no Russian sound: the recording starts at once.
        ASSERT_TRUE(tabTo(w, QStringLiteral("NextStep")));
        pressKey(w, Qt::Key_Space);
        EXPECT_EQ(textOf(w, "PhraseProgress"), QStringLiteral("Фраза 3 из 3"));
        // Checked without waiting, unlike the phrases before, since there is no prompt whose end
        // must come first.
        EXPECT_EQ(child<QPushButton>(w, "RecordTake")->text(), QStringLiteral("Остановить"));
        waitForTheVoice(w);
        pressKey(w, Qt::Key_Space);
        QTRY_COMPARE(played.mid(5), QStringList{"f3.wav"});
        // After the last phrase there is no next one, so the same button now offers the review.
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
    // The takes lie end to end: 0 + 24000 = 24000 and 24000 + 16000 = 40000. The third has 16000
    // frames because voiceFrames was not changed again.
    EXPECT_EQ(takes(), (std::vector<Take>{{1, 0, 24000}, {2, 24000, 16000}, {3, 40000, 16000}}));
}

TEST_F(VoiceModulesTest, TheWholeTextGoesOnWithoutModelsUntilItsEnd)
{
    // The same module serves several kinds; 10 makes it run the whole text in one go.
    const TRecNode n = node(10, {Text});
    driveExercise([&] { return Drill08Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
        for (int phrase = 1; phrase <= 3; ++phrase) {
            QTRY_COMPARE(child<QPushButton>(w, "RecordTake")->text(), QStringLiteral("Остановить"));
            waitForTheVoice(w);
            // One press per phrase is enough here: it ends the take and moves straight on to the
            // next phrase, or to the review after the third.
            pressKey(w, Qt::Key_Space);
        }
        // Two prompts for three phrases, as the third has no Russian sound. A model played between
        // the answers would show up in this list.
        EXPECT_EQ(played, (QStringList{"f1-ru.wav", "f2-ru.wav"}));
        ASSERT_TRUE(child<QListWidget>(w, "ReviewList")->isVisible());
        // At the end, the pupil and the speaker in turn.
        QTest::mouseClick(child<QPushButton>(w, "WholeRecording"), Qt::LeftButton);
        // All takes have 24000 frames, so they start at 0, 24000 and 48000, each followed by the
        // model of its phrase.
        QTRY_COMPARE(played.mid(2), (QStringList{"S1_3.wav 0+24000", "f1.wav", "S1_3.wav 24000+24000", "f2.wav",
                                                 "S1_3.wav 48000+24000", "f3.wav"}));
        w->reject();
    });
    expectResult(KindResViewed, Text);
}

TEST_F(VoiceModulesTest, ByEarTheEnglishIsNeverShown)
{
    // Kind 12 goes phrase by phrase like kind 8 but keeps the English text hidden, so each phrase
    // again takes two presses.
    const TRecNode n = node(12, {Text});
    driveExercise([&] { return Drill08Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
        for (int phrase = 1; phrase <= 3; ++phrase) {
            QTRY_COMPARE(child<QPushButton>(w, "RecordTake")->text(), QStringLiteral("Остановить"));
            waitForTheVoice(w);
            pressKey(w, Qt::Key_Space);
            // Checked after the answer has ended, the moment at which kind 8 shows the English
            // phrase.
            EXPECT_EQ(textOf(w, "EnglishPhrase"), QStringLiteral("(английский текст скрыт — слушайте)"));
            pressKey(w, Qt::Key_Space);
        }
        auto *review = child<QListWidget>(w, "ReviewList");
        ASSERT_TRUE(review->isVisible());
        for (int row = 0; row < review->count(); ++row)
            EXPECT_FALSE(review->item(row)->text().contains(QStringLiteral("family"))) << row;
        // The review lists the Russian phrase in place of the English one, so the text stays
        // hidden even at the end.
        EXPECT_EQ(review->item(0)->text(), QStringLiteral("Это моя семья."));
        w->reject();
    });
    expectResult(KindResViewed, Text);
}

TEST_F(VoiceModulesTest, AnAnswerStopsAtAMinuteAndTheModelFollows)
{
    // One second more than the minute a take may last, so the limit is reached without a key being
    // pressed.
    voiceFrames = 61 * platform::SoundRecorder::SampleRate;
    const TRecNode n = node(8, {Text});
    driveExercise([&] { return Drill08Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
        // No key ended the answer: the limit itself stops the take, saves it and brings in the
        // model.
        QTRY_COMPARE(played, (QStringList{"f1-ru.wav", "f1.wav"}));
        EXPECT_EQ(textOf(w, "RecordingStatus"), QStringLiteral("Прошло 1:00 — запись остановлена и сохранена."));
        EXPECT_EQ(textOf(w, "EnglishPhrase"), QStringLiteral("This is my family."));
        w->reject();
    });
    // The take is cut to exactly the limit, the extra second dropped, and what was recorded is
    // kept.
    EXPECT_EQ(takes(), (std::vector<Take>{{1, 0, platform::SoundRecorder::TakeFrameLimit}}));
}

TEST_F(VoiceModulesTest, WithoutAMicrophoneTheTranslationGoesOnAloud)
{
    microphoneProblem = QStringLiteral("нет микрофона");
    const TRecNode n = node(8, {Text});
    driveExercise([&] { return Drill08Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
        QTRY_COMPARE(played, QStringList{"f1-ru.wav"});
        // The answer step comes as usual with its «Готово», but nothing is being recorded, so
        // RecordTake keeps its starting text.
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
    // The third field is the model and the fourth the Russian sound. The second row leaves the
    // third empty, so its fourth must not be taken for a model; the first row simply has no
    // Russian sound.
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
    // A refused text leaves every byte of the progress record as it was.
    EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
}
