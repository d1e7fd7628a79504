// Drill15, the text with gaps, driven by keys and by the mouse: the mark, each wrong
// gap's right answer, and its material refused with its file and line.

#include "AnswerLog.h"
#include "AttemptPlace.h"
#include "DrillCore.h"
#include "ModuleFunctions.h"

#include "ExerciseDriver.h"
#include "ExerciseWindowParts.h"
#include "GradedDriving.h"
#include "GradedModulesTest.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include <QLineEdit>

// Runs Drill15Show on a course of two small files, the text with its gaps and the list of answers,
// and works its window from a callback while it is open. Once the window has closed, a test checks
// the code returned and the result left in the fixture's record. The refusal test calls the
// exercise without a callback and reads the problem it reports.
class GapsTest : public GradedModulesTest {
protected:
    GapsTest()
    {
        course.writeFile("Disk1/Gaps/gaps.txt", "Every morning I ___ up at seven.\nThen I ___ to ___ by bus.\n");
        course.writeFile("Disk1/Gaps/answers.txt", "get\ngo\nschool\tthe school\n");
    }
    std::int32_t run(const std::function<void(QDialog *)> &drive)
    {
        const TRecNode n = node(15, {"Disk1\\Gaps\\gaps.txt", "Disk1\\Gaps\\answers.txt"});
        return driveExercise([&] { return Drill15Show(0, n, "Disk1\\Gaps", &record); }, drive);
    }
};

TEST_F(GapsTest, EveryGapFilledRightByKeysPasses)
{
    const auto code = run([](QDialog *w) {
        EXPECT_EQ(focusName(w), QStringLiteral("Gap1"));
        // The answer file has "get", so the capital must not count against the pupil.
        typeAndEnter(w, QStringLiteral("Get"));
        EXPECT_EQ(focusName(w), QStringLiteral("Gap2"));
        pressKey(w, Qt::Key_Tab); // Tab goes on as Enter does
        EXPECT_EQ(focusName(w), QStringLiteral("Gap3"));
        typeText(w, QStringLiteral("the school"));
        // Gap 2 was passed over empty; Shift+Tab returns to it from gap 3, and the spaces typed
        // around "go" must not matter.
        pressKey(w, Qt::Key_Tab, Qt::ShiftModifier);
        typeText(w, QStringLiteral(" go "));
        EXPECT_EQ(checkByKeys(w), QStringLiteral("Верно 3 из 3 — 100%. Отлично, всё верно!"));
        // Once checked, the answers can no longer be changed.
        for (const char *gap : {"Gap1", "Gap2", "Gap3"})
            EXPECT_TRUE(child<QLineEdit>(w, QString::fromLatin1(gap))->isReadOnly()) << gap;
        EXPECT_FALSE(child<QLabel>(w, "GapRight1")->isVisible());
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResPercentPassed, 100);
}

TEST_F(GapsTest, AWrongGapShowsItsRightAnswerBesideIt)
{
    course.makeFolder(QStringLiteral("Pupils/Ivanov"));
    // Has to live until run returns, because the attempt is written to the log while the exercise
    // runs.
    const AttemptPlaceScope place({QStringLiteral("Pupils\\Ivanov"), 1, 3});
    const auto code = run([](QDialog *w) {
        QTest::mouseClick(child<QLineEdit>(w, "Gap3"), Qt::LeftButton);
        typeText(w, QStringLiteral("school"));
        QTest::mouseClick(child<QLineEdit>(w, "Gap2"), Qt::LeftButton);
        typeText(w, QStringLiteral("goes"));
        QTest::mouseClick(child<QPushButton>(w, "ExerciseCheck"), Qt::LeftButton);
        // The first gap is empty: checked all the same when asked.
        auto *question = w->findChild<QWidget *>(QStringLiteral("UnansweredQuestion"));
        // A failed ASSERT here leaves the callback, not the whole test.
        ASSERT_NE(question, nullptr);
        QTest::mouseClick(child<QPushButton>(question, "CheckAnyway"), Qt::LeftButton);
        // Gap 3 is right, gap 2 is wrong and the empty gap 1 counts as wrong too: 1 of 3, with
        // 33.3 cut to 33.
        EXPECT_TRUE(labelText(w, "CheckVerdict").startsWith(QStringLiteral("Верно 1 из 3 — 33%.")));
        EXPECT_TRUE(child<QLabel>(w, "GapRight1")->isVisible());
        EXPECT_EQ(labelText(w, "GapRight2"), QStringLiteral("→ go"));
        EXPECT_TRUE(child<QLabel>(w, "GapRight2")->isVisible());
        EXPECT_FALSE(child<QLabel>(w, "GapRight3")->isVisible());
        QTest::mouseClick(child<QPushButton>(w, "ExerciseMenu"), Qt::LeftButton);
    });
    EXPECT_EQ(code, BackToTheMenu);
    expectResult(KindResPercentFailed, 33);

    // The journal tells the gaps apart by their sentences.
    const AnswerLogReading log = AnswerLog(course.filePath(QStringLiteral("Pupils/Ivanov"))).read();
    ASSERT_EQ(log.attempts.size(), 1u);
    std::vector<QString> tasks;
    for (const AttemptItem &item : log.attempts[0].items)
        tasks.push_back(item.task);
    // Gaps 2 and 3 share a sentence, so the gap asked about keeps its ___ and the other one
    // becomes an ellipsis.
    EXPECT_EQ(tasks, (std::vector<QString>{QStringLiteral("Every morning I ___ up at seven."),
                                           QStringLiteral("Then I ___ to … by bus."),
                                           QStringLiteral("Then I … to ___ by bus.")}));
}

TEST_F(GapsTest, MoreGapsThanAnswersIsNamed)
{
    course.writeFile("Disk1/Gaps/answers.txt", "get\ngo\n");
    const TRecNode n = node(15, {"Disk1\\Gaps\\gaps.txt", "Disk1\\Gaps\\answers.txt"});
    const QString problem = refusal([&] { return Drill15Show(0, n, "Disk1\\Gaps", &record); });
    EXPECT_TRUE(problem.contains(QStringLiteral("Файл «Disk1\\Gaps\\gaps.txt», строка 2: для пропуска 3 нет ответа")))
        << qPrintable(problem);
    expectNoResult();
}
