// Drill22, viewing the text by its vocabulary, driven by keys and by the mouse: which
// words it marks, what it shows and plays, and how it hands on.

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

#include <QTextCursor>

// Drives the vocabulary view through its dialog: from the word list, by clicks in the text, and
// with a vocabulary that does not fit the text. The node names the text first and the vocabulary
// second, and the steps run inside the callback while the dialog is open. Sounds gather in played,
// so each comparison holds the whole sequence so far. The result is checked after the dialog has
// closed and depends on what was opened: all three words give KindResViewed, one left unopened
// gives KindResInstructionOnly, and a refused vocabulary records nothing.
TEST_F(ModulesTest, TheTextsWordsAreChosenFromTheListByKeys)
{
    const TRecNode n = node(22, {"Disk1\\Unit1\\text.txt", "Disk1\\Unit1\\words.txt"});
    const auto code = driveExercise([&] { return Drill22Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        auto *words = child<QListWidget>(w, "TextWords");
        auto *card = child<WordCardView>(w, "WordCard");
        EXPECT_EQ(focusName(w), QStringLiteral("TextWords"));
        ASSERT_EQ(words->count(), 3);
        EXPECT_EQ(card->card()->word, QStringLiteral("mother"));
        // The first word plays on opening, without a key. QTRY_COMPARE keeps the event loop
        // running until the sound arrives or the wait runs out.
        QTRY_COMPARE(played, QStringList{"mother.wav"});
        pressKey(w, Qt::Key_Down);
        EXPECT_EQ(card->card()->word, QStringLiteral("father"));
        pressKey(w, Qt::Key_Down);
        EXPECT_EQ(card->card()->word, QStringLiteral("sister"));
        pressKey(w, Qt::Key_Return);
        // Return plays the current word again without moving on, hence sister.wav twice at the
        // end.
        QTRY_COMPARE(played, (QStringList{"mother.wav", "father.wav", "sister.wav", "sister.wav"}));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResViewed);
}

TEST_F(ModulesTest, AClickOnAMarkedWordShowsItsCardAndPlaysIt)
{
    const TRecNode n = node(22, {"Disk1\\Unit1\\text.txt", "Disk1\\Unit1\\words.txt"});
    driveExercise([&] { return Drill22Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        auto *text = child<QTextBrowser>(w, "MarkedText");
        EXPECT_EQ(text->toPlainText(),
                  QStringLiteral("My name is Tom. I have got a sister. My mother and father love me."));
        QTextCursor word = text->document()->find(QStringLiteral("father"));
        ASSERT_FALSE(word.isNull());
        // Two letters in, the cursor stands inside "father" and not at its edge, where a click
        // could fall on the neighbouring space. setPosition also drops the selection that find()
        // made.
        word.setPosition(word.selectionStart() + 2);
        const QPoint at = text->cursorRect(word).center();
        // cursorRect() gives viewport coordinates, so the click has to go to the viewport and not
        // to the browser itself.
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(child<WordCardView>(w, "WordCard")->card()->word, QStringLiteral("father"));
        // The click moves the list along with the card. Rows do not follow the text, where
        // "sister" comes first: "father" is row 1, after "mother".
        EXPECT_EQ(child<QListWidget>(w, "TextWords")->currentRow(), 1);
        QTRY_COMPARE(played, (QStringList{"mother.wav", "father.wav"}));
        // The words that are not in the vocabulary are plain text.
        QTextCursor plain = text->document()->find(QStringLiteral("name"));
        plain.setPosition(plain.selectionStart() + 1);
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(plain).center());
        // The card still shows "father", so the click on "name" changed nothing.
        EXPECT_EQ(child<WordCardView>(w, "WordCard")->card()->word, QStringLiteral("father"));
        w->reject();
    });
    // "sister" was never opened: not viewed yet.
    expectResult(KindResInstructionOnly);
}

TEST_F(ModulesTest, AVocabularyThatTheTextDoesNotUseIsAProblem)
{
    // The line is well formed but "train" does not occur in the text, so the refusal can come from
    // the mismatch alone.
    course.writeFile("Disk1/Unit1/other.txt", "train\ttreɪn\tпоезд\n");
    const TRecNode n = node(22, {"Disk1\\Unit1\\text.txt", "Disk1\\Unit1\\other.txt"});
    QString problem;
    ::testing::internal::CaptureStderr();
    driveExercise([&] { return Drill22Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        // The message is copied out here because the dialog is open only during the callback.
        problem = problemShown(w);
        w->reject();
    });
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(problem.contains(
        QStringLiteral("В тексте «Disk1\\Unit1\\text.txt» нет ни одного слова из словаря «Disk1\\Unit1\\other.txt».")))
        << qPrintable(problem);
    expectNoResult();
}
