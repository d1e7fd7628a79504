// Drill01, the instruction viewer, driven through its widgets by keys.

#include "DrillCore.h"
#include "ModuleFunctions.h"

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

// Opens the instruction exercise on a file written into the temporary course and leaves it with
// the keyboard alone. driveExercise runs Drill01Show and passes the open dialog to the callback;
// the continue code and the record are checked once the dialog has closed. A file that is missing
// has to give a problem page and leave the record untouched.
TEST_F(ModulesTest, TheInstructionIsReadAndLeftByKeys)
{
    course.writeFile("Disk1/Intro/instruction.txt", "# for the pupil\nДобро пожаловать!\nВ курсе:\n- тексты;\n- слова.\n");
    // The node names the file with backslashes, while writeFile above took the same path with
    // slashes.
    const TRecNode n = node(1, {"Disk1\\Intro\\instruction.txt"});
    const auto code = driveExercise([&] { return Drill01Show(0, n, "Disk1\\Intro", &record); }, [](QDialog *w) {
        auto *text = child<QTextBrowser>(w, "InstructionText");
        const QString shown = text->toPlainText();
        EXPECT_TRUE(shown.contains(QStringLiteral("Добро пожаловать!"))) << qPrintable(shown);
        EXPECT_TRUE(shown.contains(QStringLiteral("слова."))) << qPrintable(shown);
        // A line that begins with # is left out of the text shown to the pupil.
        EXPECT_FALSE(shown.contains(QStringLiteral("for the pupil")));
        EXPECT_EQ(focusName(w), QStringLiteral("InstructionText"));
        pressKey(w, Qt::Key_PageDown);
        // Tab has to leave the text and not be typed into it; the next stop is the button that
        // goes on.
        pressKey(w, Qt::Key_Tab);
        EXPECT_EQ(focusName(w), QStringLiteral("ExerciseNext"));
        pressKey(w, Qt::Key_Return);
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResViewed);
}

TEST_F(ModulesTest, AMissingInstructionIsNamedAndNothingIsWritten)
{
    const TRecNode n = node(1, {"Disk1\\Intro\\none.txt"});
    QString problem;
    ::testing::internal::CaptureStderr();
    const auto code = driveExercise([&] { return Drill01Show(0, n, "Disk1\\Intro", &record); }, [&](QDialog *w) {
        // Kept in a variable of the test because the dialog is gone by the time the text is
        // checked.
        problem = problemShown(w);
        pressKey(w, Qt::Key_Escape);
    });
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, BackToTheMenu);
    EXPECT_TRUE(problem.contains(QStringLiteral("Файл «Disk1\\Intro\\none.txt» не найден."))) << qPrintable(problem);
    expectNoResult();
}
