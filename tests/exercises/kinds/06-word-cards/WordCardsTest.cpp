// Drill06, the word cards, driven by keys and by the mouse: what each card shows and
// plays, and how the module hands on.

#include "DrillCore.h"
#include "ModuleFunctions.h"
#include "Vocabulary.h"
#include "WordCardView.h"

#include "ExerciseDriver.h"
#include "ExerciseWindowParts.h"
#include "ModulesTest.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

// Showing a card plays its word at once, so the list of sounds also records which cards were
// reached and in what order.
TEST_F(ModulesTest, EveryCardIsSeenAndHeardByKeys)
{
    const TRecNode n = node(6, {"Disk1\\Unit1\\words.txt"});
    const auto code = driveExercise([&] { return Drill06Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        auto *card = child<WordCardView>(w, "WordCard");
        EXPECT_EQ(focusName(w), QStringLiteral("WordCard"));
        EXPECT_EQ(card->card()->word, QStringLiteral("mother"));
        QTRY_COMPARE(played, QStringList{"mother.wav"});
        // If this key replayed the first card or wrapped round to the last, an extra sound would
        // turn up in the list checked below.
        pressKey(w, Qt::Key_Left); // nothing before the first card
        pressKey(w, Qt::Key_Right);
        EXPECT_EQ(card->card()->word, QStringLiteral("father"));
        EXPECT_FALSE(card->card()->picturePath.isEmpty());
        pressKey(w, Qt::Key_Right);
        EXPECT_EQ(card->card()->transcription, QStringLiteral("ˈsɪstə"));
        pressKey(w, Qt::Key_Return);
        // Three cards give three sounds; the second sister.wav is Return repeating the current
        // card.
        QTRY_COMPARE(played, (QStringList{"mother.wav", "father.wav", "sister.wav", "sister.wav"}));
        // Reaching the third card of three is enough for the closing words; no further key is
        // needed.
        EXPECT_EQ(child<QLabel>(w, "CardProgress")->text(), QStringLiteral("Карточка 3 из 3 — все слова просмотрены!"));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResViewed);
}

// Going on one card and back shows mother and father but never sister. Two cards of three are not
// enough for a viewed result, even though the pupil ends on a card already seen.
TEST_F(ModulesTest, CardsLeftUnseenCountAsTheInstructionOnly)
{
    const TRecNode n = node(6, {"Disk1\\Unit1\\words.txt"});
    const auto code = driveExercise([&] { return Drill06Show(0, n, "Disk1\\Unit1", &record); }, [](QDialog *w) {
        QTest::mouseClick(child<QPushButton>(w, "NextCard"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(w, "PreviousCard"), Qt::LeftButton);
        EXPECT_EQ(child<WordCardView>(w, "WordCard")->card()->word, QStringLiteral("mother"));
        // Leaves through the menu button, so the code expected differs from that of the finished
        // run.
        QTest::mouseClick(child<QPushButton>(w, "ExerciseMenu"), Qt::LeftButton);
    });
    EXPECT_EQ(code, BackToTheMenu);
    expectResult(KindResInstructionOnly);
}

TEST_F(ModulesTest, AWordWhoseSoundIsMissingIsNamedWithItsLine)
{
    QFile::remove(course.filePath("Disk1/Unit1/sister.wav"));
    const TRecNode n = node(6, {"Disk1\\Unit1\\words.txt"});
    QString problem;
    ::testing::internal::CaptureStderr();
    driveExercise([&] { return Drill06Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        problem = problemShown(w);
        w->close();
    });
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(problem.contains(QStringLiteral("Файл «Disk1\\Unit1\\words.txt», строка 3: звук «sister.wav» не найден.")))
        << qPrintable(problem);
    // One missing sound refuses the whole exercise: nothing is recorded, although the other two
    // words are whole.
    expectNoResult();
}
