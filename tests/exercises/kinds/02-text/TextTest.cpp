// Drill02: the text heard and read phrase by phrase, driven by keys and by the mouse; and,
// for kinds 9, 11 and 13, the pupil's recording from the exercise they build on, played
// with the speaker's.

#include "DrillCore.h"
#include "ModuleFunctions.h"
#include "PhraseDelegate.h"
#include "PupilRecording.h"

#include "ExerciseDriver.h"
#include "ExerciseWindowParts.h"
#include "ModulesTest.h"
#include "ShortStringText.h"
#include "ToneFile.h"
#include "VoiceModulesTest.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <cstring>

// Drill02, the first meeting with the text.

TEST_F(ModulesTest, TheTextIsHeardPhraseByPhraseWithItsTranslationOnDemand)
{
    // The window writes its outcome into the record passed by address and returns the code that
    // says how it was left; both are checked once the window has closed.
    const TRecNode n = node(2, {"Disk1\\Unit1\\text.txt"});
    const auto code = driveExercise([&] { return Drill02Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        auto *list = child<QListWidget>(w, "PhraseList");
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(focusName(w), QStringLiteral("PhraseList"));
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(child<QLabel>(w, "PhraseProgress")->text(), QStringLiteral("Фраза 1 из 3"));
        // Reads the list item's own data at each call, so the same helper follows the translation
        // as the keys open and close it.
        const auto translationShown = [&](int row) {
            return list->item(row)->data(PhraseDelegate::TranslationShownRole).toBool();
        };
        EXPECT_FALSE(translationShown(0));
        pressKey(w, Qt::Key_Return);
        // The sound starts through the event loop, so the comparison is retried until the list
        // matches or the time runs out.
        QTRY_COMPARE(played, QStringList{"a1.wav"});
        pressKey(w, Qt::Key_Right);
        EXPECT_TRUE(translationShown(0));
        EXPECT_EQ(child<QPushButton>(w, "Translation")->text(), QStringLiteral("Скрыть перевод"));
        pressKey(w, Qt::Key_Left);
        EXPECT_FALSE(translationShown(0));
        pressKey(w, Qt::Key_Down);
        // The second phrase has no sound: nothing to play, and its button says so.
        EXPECT_FALSE(child<QPushButton>(w, "PlayPhrase")->isEnabled());
        // Space on the soundless phrase must add nothing. No check follows at once: the exact list
        // compared after the third phrase would show an extra entry.
        pressKey(w, Qt::Key_Space);
        pressKey(w, Qt::Key_Down);
        pressKey(w, Qt::Key_Space);
        QTRY_COMPARE(played, (QStringList{"a1.wav", "a3.wav"}));
        EXPECT_EQ(child<QLabel>(w, "PhraseProgress")->text(), QStringLiteral("Фраза 3 из 3 — вы дошли до конца текста!"));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    // The third phrase of three was reached, and that makes the text viewed, although the second
    // one never played.
    expectResult(KindResViewed);
}

// One Down from row 0 reaches row 1 of rows 0 to 2, so the last phrase is never visited and the
// result stays below viewed.
TEST_F(ModulesTest, LeavingTheTextBeforeItsEndCountsAsTheInstructionOnly)
{
    const TRecNode n = node(2, {"Disk1\\Unit1\\text.txt"});
    const auto code = driveExercise([&] { return Drill02Show(0, n, "Disk1\\Unit1", &record); }, [](QDialog *w) {
        pressKey(w, Qt::Key_Down);
        pressKey(w, Qt::Key_Escape);
    });
    EXPECT_EQ(code, BackToTheMenu);
    expectResult(KindResInstructionOnly);
}

TEST_F(ModulesTest, TheWholeTextPlaysEveryPhraseThatHasASoundInOrder)
{
    const TRecNode n = node(2, {"Disk1\\Unit1\\text.txt"});
    const auto code = driveExercise([&] { return Drill02Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        QTest::mouseClick(child<QPushButton>(w, "WholeText"), Qt::LeftButton);
        QTRY_COMPARE(played, (QStringList{"a1.wav", "a3.wav"}));
        // The button has its first caption again only when the run is over. Waiting for it keeps
        // the row check and the click on the menu from coming in the middle of the run.
        QTRY_COMPARE(child<QPushButton>(w, "WholeText")->text(), QStringLiteral("Весь текст"));
        // The selection follows the playing, so it ends on row 2, the last phrase, without a key
        // pressed in the list.
        EXPECT_EQ(child<QListWidget>(w, "PhraseList")->currentRow(), 2);
        QTest::mouseClick(child<QPushButton>(w, "ExerciseMenu"), Qt::LeftButton);
    });
    EXPECT_EQ(code, BackToTheMenu);
    // Leaving by the menu changes the returned code but not the result: the run reached the end of
    // the text, so it counts as viewed.
    expectResult(KindResViewed);
}

TEST_F(ModulesTest, AClickOnAPhrasePlaysIt)
{
    const TRecNode n = node(2, {"Disk1\\Unit1\\text.txt"});
    driveExercise([&] { return Drill02Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        auto *list = child<QListWidget>(w, "PhraseList");
        // An item view takes its mouse events on the viewport, and visualItemRect gives the row's
        // place in the viewport's coordinates, so the click must be sent there and not to the list
        // itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        EXPECT_EQ(list->currentRow(), 2);
        QTRY_COMPARE(played, QStringList{"a3.wav"});
        w->reject();
    });
    // The clicked phrase is the last one, and reaching it is enough: rows 0 and 1 were neither
    // selected nor played after the window opened on row 0.
    expectResult(KindResViewed);
}

// Kind 3 shares the window and the text of kind 2, but its run through the whole text pauses after
// a phrase and asks the pupil to repeat it.
TEST_F(ModulesTest, ReadingAloudLeavesThePupilTimeToRepeatEachPhrase)
{
    const TRecNode n = node(3, {"Disk1\\Unit1\\text.txt"});
    driveExercise([&] { return Drill02Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        QTest::mouseClick(child<QPushButton>(w, "WholeText"), Qt::LeftButton);
        QTRY_COMPARE(child<QLabel>(w, "PhraseProgress")->text(), QStringLiteral("Повторите фразу вслух…"));
        // Checked without waiting, while the prompt is on show: the next sound must not have begun
        // during the pupil's turn.
        EXPECT_EQ(played, QStringList{"a1.wav"});
        // The next phrase comes after the pupil's turn: the phrase's length and a little more.
        QTRY_COMPARE_WITH_TIMEOUT(played, (QStringList{"a1.wav", "a3.wav"}), 5000);
        w->reject();
    });
}

// Kind 4 differs from kind 2 in its start: no key is pressed here, yet each row already has its
// translation open.
TEST_F(ModulesTest, TheParallelTextOpensEveryTranslation)
{
    const TRecNode n = node(4, {"Disk1\\Unit1\\text.txt"});
    driveExercise([&] { return Drill02Show(0, n, "Disk1\\Unit1", &record); }, [](QDialog *w) {
        auto *list = child<QListWidget>(w, "PhraseList");
        for (int row = 0; row < list->count(); ++row)
            EXPECT_TRUE(list->item(row)->data(PhraseDelegate::TranslationShownRole).toBool()) << row;
        w->reject();
    });
}

TEST_F(ModulesTest, AMalformedTextIsNamedWithItsLine)
{
    course.writeFile("Disk1/Unit1/text.txt", "Hello.\tПривет.\nGood morning.\n");
    const TRecNode n = node(2, {"Disk1\\Unit1\\text.txt"});
    // Kept outside the lambda because the text is read while the window is open and checked after
    // Return has closed it.
    QString problem;
    ::testing::internal::CaptureStderr();
    const auto code = driveExercise([&] { return Drill02Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        problem = problemShown(w);
        pressKey(w, Qt::Key_Return);
    });
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, BackToTheMenu);
    EXPECT_TRUE(problem.contains(QStringLiteral("Файл «Disk1\\Unit1\\text.txt», строка 2:"))) << qPrintable(problem);
    expectNoResult();
}


// Drill02, kinds 9, 11 and 13: the pupil's recording from the exercise they build on.

TEST_F(VoiceModulesTest, PhraseByPhraseThePupilsTakeComesBeforeTheModel)
{
    // Phrases 1 and 3 get takes of 8000 each, laid one after the other with no gap for phrase 2:
    // they start at 0 and at 8000.
    writeRecording({1, 3});
    record.FileRes1.length = 0;
    // Copied after the file name is emptied, so that the record and its earlier state agree on
    // that field before the exercise runs.
    before = record;
    const TRecNode n = node(9, {Text, PupilFile});
    const auto code = driveExercise([&] { return Drill02Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
        EXPECT_EQ(child<QLabel>(w, "RecordingNote")->text(),
                  QStringLiteral("Записано фраз: 2 из 3. Запишите остальные в упражнении, где их нужно сказать "
                                 "по-английски, и прослушайте здесь все записи."));
        auto *list = child<QListWidget>(w, "ReviewList");
        EXPECT_EQ(focusName(w), QStringLiteral("ReviewList"));
        EXPECT_EQ(list->item(0)->data(PhraseDelegate::TranslationRole).toString(), QStringLiteral("Это моя семья."));
        EXPECT_EQ(list->item(1)->data(PhraseDelegate::TranslationRole).toString(),
                  QStringLiteral("Я люблю свою семью. (нет вашей записи)"));
        pressKey(w, Qt::Key_Return);
        // An entry with numbers is a part of the recording, its start and its length; the
        // speaker's file follows it.
        QTRY_COMPARE(played, (QStringList{"S1_3.wav 0+8000", "f1.wav"}));
        pressKey(w, Qt::Key_Down);
        EXPECT_FALSE(child<QPushButton>(w, "PlayTake")->isEnabled());
        pressKey(w, Qt::Key_Space);
        // The first two entries belong to phrase 1. Without a take, phrase 2 adds just the
        // speaker's f2.wav as the third.
        QTRY_COMPARE(played.mid(2), QStringList{"f2.wav"});
        QTest::mouseClick(child<QPushButton>(w, "WholeRecording"), Qt::LeftButton);
        // Three entries came before, hence mid(3). For kind 9 the whole recording is the takes
        // alone, without the speaker's files between them.
        QTRY_COMPARE(played.mid(3), (QStringList{"S1_3.wav 0+8000", "S1_3.wav 8000+8000"}));
        // Heard to its end, but the phrase without a take is still to be recorded.
        QTRY_COMPARE(child<QLabel>(w, "ExerciseWorkLeft")->text(), QStringLiteral("Осталось записать 1 фразу."));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResInstructionOnly, QString());
}

// Viewed means every phrase of the text was recorded and each take heard to its end: one
// take of three heard, or every take but one heard, is not.
TEST_F(VoiceModulesTest, TheExerciseIsViewedOnlyWhenEveryPhraseHasATakeAndEachWasHeard)
{
    struct Case {
        const char *what;
        std::uint8_t kind;
        // The list does not own its numbers. They live as long as the cases array that is
        // initialised with them, so a Case copied to outlive the array would point at nothing.
        std::initializer_list<int> recorded;
        std::vector<int> keys; // pressed in the list before leaving
        bool wholeHeard;
        QString workLeft; // at the end; empty: nothing left
        std::uint8_t result;
    };
    // The work left follows from three phrases: one take recorded leaves 3 - 1 = 2 to record;
    // three recorded and two heard leave 3 - 2 = 1 to hear.
    const Case cases[] = {
        {"every phrase recorded and heard one by one", 9, {1, 2, 3},
         {Qt::Key_Return, Qt::Key_Down, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return}, false, {}, KindResViewed},
        {"every phrase recorded and heard as a whole", 13, {1, 2, 3}, {}, true, {}, KindResViewed},
        {"every phrase recorded, one take not heard", 9, {1, 2, 3}, {Qt::Key_Return, Qt::Key_Down, Qt::Key_Return},
         false, QStringLiteral("Осталось прослушать 1 запись."), KindResInstructionOnly},
        {"one take of three, heard", 11, {2}, {}, true, QStringLiteral("Осталось записать 2 фразы."),
         KindResInstructionOnly},
        {"no take heard", 13, {1, 2, 3}, {}, false, QStringLiteral("Осталось прослушать 3 записи."),
         KindResInstructionOnly},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one pupil's folder, so the recording of the case before is removed
        // before the next one is written.
        for (const QString &file : pupilFolder())
            QFile::remove(course.filePath(QStringLiteral("Pupils/Ivanov/") + file));
        writeRecording(c.recorded);
        played.clear();
        // The result of the case before must not pass for this one's, so the record goes back to
        // its state before any exercise.
        record = before;
        const TRecNode n = node(c.kind, {Text, PupilFile});
        driveExercise([&] { return Drill02Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
            qsizetype expected = 0;
            for (const int key : c.keys) {
                pressKey(w, key);
                // Down only moves the selection and plays nothing, so there is no sound to wait
                // for.
                if (key != Qt::Key_Return)
                    continue;
                expected += 2; // the take, then the model
                QTRY_COMPARE(played.size(), expected);
            }
            if (c.wholeHeard) {
                QTest::mouseClick(child<QPushButton>(w, "WholeRecording"), Qt::LeftButton);
                // Both conditions are needed: before the run starts the caption does not begin
                // with the word for stopping either, so the caption alone could end the wait too
                // early. New entries in the list prove that the run began.
                QTRY_VERIFY(played.size() > expected && !child<QPushButton>(w, "WholeRecording")->text().startsWith(
                                                            QStringLiteral("Остановить")));
            }
            // The label changes when a take has been heard to its end, which comes later than its
            // entry in the list, so this too is retried.
            QTRY_COMPARE(child<QLabel>(w, "ExerciseWorkLeft")->text(), c.workLeft);
            EXPECT_EQ(child<QLabel>(w, "ExerciseWorkLeft")->isVisible(), !c.workLeft.isEmpty());
            leaveBy(w, "ExerciseNext");
        });
        EXPECT_EQ(record.KindRes, c.result);
    }
}

TEST_F(VoiceModulesTest, WithoutATextOfItsOwnKind9ShowsTheTextTheRecordingFollows)
{
    writeRecording({2});
    // The text's usual first place is empty and the text stands fifth; the window must fall back
    // on it.
    const TRecNode n = node(9, {QString(), PupilFile, QString(), QString(), Text});
    driveExercise([&] { return Drill02Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
        auto *list = child<QListWidget>(w, "ReviewList");
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(1)->text(), QStringLiteral("I love my family."));
        pressKey(w, Qt::Key_Down);
        pressKey(w, Qt::Key_Return);
        // The take of phrase 2 is the only one in the file, so it starts at 0: a start depends on
        // the takes recorded before it, not on the phrase's number.
        QTRY_COMPARE(played, (QStringList{"S1_3.wav 0+8000", "f2.wav"}));
        w->reject();
    });
    EXPECT_EQ(record.KindRes, KindResInstructionOnly) << "one phrase of three recorded";
}

TEST_F(VoiceModulesTest, TheWholeRecordingAlternatesWithTheSpeaker)
{
    writeRecording({1, 2, 3});
    const TRecNode n = node(11, {Text, PupilFile});
    driveExercise([&] { return Drill02Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
        EXPECT_EQ(child<QPushButton>(w, "WholeRecording")->text(), QStringLiteral("Я и диктор по очереди"));
        QTest::mouseClick(child<QPushButton>(w, "WholeRecording"), Qt::LeftButton);
        // With all three takes present the starts are 0, 8000 and 16000, each take followed by the
        // speaker's file for the same phrase. Kind 9 plays the takes without the speaker here.
        QTRY_COMPARE(played, (QStringList{"S1_3.wav 0+8000", "f1.wav", "S1_3.wav 8000+8000", "f2.wav",
                                          "S1_3.wav 16000+8000", "f3.wav"}));
        w->reject();
    });
    // The window is closed once f3.wav is in the list. The last take came before it, so all three
    // takes count as heard.
    EXPECT_EQ(record.KindRes, KindResViewed);
}

TEST_F(VoiceModulesTest, ARecordingThatCannotBePlayedIsSaidAndTheTextStillWorks)
{
    struct Case {
        const char *what;
        std::uint8_t kind;
        // Puts the pupil's file into the state the case needs; it runs after the old file is
        // removed, so an empty function means that there is no file.
        std::function<void()> prepare;
        QString recording;
        // The beginning of the note in UTF-8, not always the whole of it: the last case gives just
        // the first words.
        const char *note;
        bool wholePlays;
    };
    const Case cases[] = {
        {"missing", 9, [] {}, PupilFile,
         "Вашей записи пока нет: сначала запишите фразы в упражнении, где их нужно сказать по-английски. Текст и "
         "образцы можно послушать и сейчас.",
         false},
        {"not a WAV", 11, [&] { course.writeFile(QStringLiteral("Pupils/Ivanov/S1_3.wav"), "not a sound"); },
         PupilFile,
         "Вашу запись не удаётся воспроизвести: запишите фразы заново в упражнении, где их нужно сказать "
         "по-английски.",
         false},
        {"without phrase marks", 13,
         [&] { writeToneWav(course.filePath(QStringLiteral("Pupils/Ivanov/S1_3.wav")), 200, 16000); }, PupilFile,
         "Ваша запись не разделена на фразы: её можно послушать только целиком.", true},
        {"never named", 9, [] {}, QString(), "Вашей записи пока нет: сначала запишите фразы", false},
    };
    for (const Case &c : cases) {
        // Removed before each case, or the tone written for the third case would still lie there
        // for the fourth.
        QFile::remove(course.filePath(QStringLiteral("Pupils/Ivanov/S1_3.wav")));
        c.prepare();
        played.clear();
        record = before;
        const TRecNode n = node(c.kind, {Text, c.recording});
        driveExercise([&] { return Drill02Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
            auto *note = child<QLabel>(w, "RecordingNote");
            EXPECT_TRUE(note->isVisible()) << c.what;
            EXPECT_TRUE(note->text().startsWith(QString::fromUtf8(c.note))) << c.what << ": " << qPrintable(note->text());
            EXPECT_FALSE(note->text().contains(QStringLiteral("S1_3"))) << c.what << ": a pupil reads no file's name";
            // Holds for the unmarked recording too: it can be played whole, but no part of it can
            // be matched to the selected phrase.
            EXPECT_FALSE(child<QPushButton>(w, "PlayTake")->isEnabled()) << c.what;
            EXPECT_EQ(child<QPushButton>(w, "WholeRecording")->isEnabled(), c.wholePlays) << c.what;
            pressKey(w, Qt::Key_Return);
            // With no take to play first, Return gives the speaker's phrase alone, one entry where
            // a recorded phrase gives two.
            QTRY_COMPARE(played, QStringList{"f1.wav"});
            if (c.wholePlays) {
                QTest::mouseClick(child<QPushButton>(w, "WholeRecording"), Qt::LeftButton);
                // The entry has no start and length, because the file is played as a whole; even
                // for kind 13 no speaker's file comes between.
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
