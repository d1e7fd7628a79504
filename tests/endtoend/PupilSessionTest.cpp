// A pupil's whole session with the installed course, as an ordinary user on a desktop:
// chosen in the user dialog, two graded exercises of a section done by keys in their real
// windows (the second reached by «Далее»), each run again for a lower mark and the
// question about the better mark answered both ways, the pupil switched through the user
// button and the menu worked by keys after it, and the course left through its exit
// button. Then every result is read back from the pupils' progress files.

#include "CoursePlaces.h"
#include "CourseWindows.h"
#include "InstalledCourseTest.h"
#include "StoredResults.h"
#include "U_ReportDataType.h"

namespace {

using desktop::click;
using desktop::clickInCourse;
using desktop::pressKeys;
using desktop::type;
using desktop::waitForKeyboard;
using namespace courseWindows;

const QString Translation = QStringLiteral("Переведите предложения на английский"); // exercise 3.5
const QString Gaps = QStringLiteral("Вставьте пропущенные слова");          // exercise 3.6
const QString Instruction = QStringLiteral("Как работать с курсом");        // exercise 1.1
const QString BetterMarkQuestion =
    QStringLiteral("prompt\tРанее Вы получили за это упражнение\tболее высокую оценку.\tОставить прежнюю оценку?");

// The sample course's translations (Disk1/Unit3/Key): seven of the eight right.
const QStringList Translations = {
    QStringLiteral("My name is Anna."),
    QStringLiteral("I am eleven years old."),
    QStringLiteral("I go to school every day."),
    QStringLiteral("My favourite subject is English."),
    QStringLiteral("We have got six lessons on Monday."),
    QStringLiteral("Our teacher does not give much homework."),
    QStringLiteral("After school I play football with my friends."),
    QStringLiteral("My sister likes maths."), // the sentence says she does not
};
// The gaps of Disk1/Unit3/Gaps, all filled right.
const QStringList GapAnswers = {
    QStringLiteral("get"),     QStringLiteral("go"),    QStringLiteral("floor"),   QStringLiteral("Friday"),
    QStringLiteral("teaches"), QStringLiteral("lunch"), QStringLiteral("homework"),
};

// Types each answer and goes on with Enter, as the exercise asks.
void answerByKeys(const QStringList &answers)
{
    for (const QString &answer : answers) {
        type(answer);
        pressKeys({QStringLiteral("Return")});
    }
}

using PupilSession = InstalledCourseTest;

TEST_F(PupilSession, ChoosesThePupilDoesTwoExercisesByKeysKeepsTheBetterMarkSwitchesAndLeaves)
{
    LaunchedProgram course(account, InstalledCourse::launcher(installed), home.environment());

    // The user dialog lists the pupils in the user list's order; Kostya is the third.
    ASSERT_TRUE(waitForKeyboard(UserDialog));
    pressKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    const auto menu = waitForMenu(course);
    ASSERT_TRUE(menu);

    // Section 3, and in it the translation with a key.
    clickInCourse(*menu, coursePlaces::sectionEntry(3));
    clickInCourse(*menu, coursePlaces::exerciseEntry(5));
    const auto exercise = waitForKeyboard(Translation);
    ASSERT_TRUE(exercise);
    answerByKeys(Translations);
    click(*exercise, exerciseFrame::WindowSize, coursePlaces::checkButton());
    // «Далее» stores the result and opens the section's next exercise.
    click(*exercise, exerciseFrame::WindowSize, coursePlaces::nextButton());
    ASSERT_TRUE(waitForKeyboard(Gaps));
    // Enter after the last gap goes on to «Проверить», and Enter presses it.
    answerByKeys(GapAnswers);
    pressKeys({QStringLiteral("Return"), QStringLiteral("Escape")});
    ASSERT_TRUE(waitForKeyboard(MainWindow));

    // The gaps again, two of seven right: the question keeps the better mark with OK (Enter).
    clickInCourse(*menu, coursePlaces::exerciseEntry(6));
    ASSERT_TRUE(waitForKeyboard(Gaps));
    answerByKeys({QStringLiteral("get"), QStringLiteral("go"), QStringLiteral("ceiling")});
    pressKeys({QStringLiteral("Escape")});
    EXPECT_EQ(course.nextLine(QStringLiteral("prompt")).value_or(QString()), BetterMarkQuestion);
    ASSERT_TRUE(waitForKeyboard(Prompt));
    pressKeys({QStringLiteral("Return")});
    ASSERT_TRUE(waitForKeyboard(MainWindow));

    // The translation again, one right: Cancel stores the lower mark.
    clickInCourse(*menu, coursePlaces::exerciseEntry(5));
    ASSERT_TRUE(waitForKeyboard(Translation));
    answerByKeys({Translations.front()});
    pressKeys({QStringLiteral("Escape")});
    EXPECT_EQ(course.nextLine(QStringLiteral("prompt")).value_or(QString()), BetterMarkQuestion);
    const auto question = waitForKeyboard(Prompt);
    ASSERT_TRUE(question);
    click(*question, PromptDialogLayout::Size, coursePlaces::promptCancel());
    ASSERT_TRUE(waitForKeyboard(MainWindow));

    // Another pupil, Petya, the first of the list; the switch has saved Kostya's results.
    clickInCourse(*menu, coursePlaces::userButton());
    ASSERT_TRUE(waitForKeyboard(UserDialog));
    const std::vector<ExpectedResult> kostya = {
        {3, 5, KindResPercentFailed, 12}, // 1 of 8, stored on Cancel
        {3, 6, KindResPercentPassed, 100}, // 7 of 7, kept on OK over 29
    };
    expectStoredResults(home.pupilFolder(QStringLiteral("Kozlov")), kostya, began);
    pressKeys({QStringLiteral("Home"), QStringLiteral("Return")});
    // The menu is Petya's, with the first section open and its entry holding the keyboard:
    // Tab goes through the four sections to the first exercise, and Enter runs it.
    ASSERT_TRUE(waitForKeyboard(MainWindow));
    pressKeys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
               QStringLiteral("Return")});
    ASSERT_TRUE(waitForKeyboard(Instruction));
    pressKeys({QStringLiteral("End"), QStringLiteral("Escape")});
    ASSERT_TRUE(waitForKeyboard(MainWindow));

    clickInCourse(*menu, coursePlaces::exitButton());
    EXPECT_EQ(course.exitCode(), 0) << qPrintable(course.standardError());
    EXPECT_EQ(course.nextLine(QStringLiteral("prompt"), std::chrono::milliseconds(0)), std::nullopt)
        << "no prompt but the two questions about the marks";

    expectStoredResults(home.pupilFolder(QStringLiteral("Kozlov")), kostya, began);
    expectStoredResults(home.pupilFolder(QStringLiteral("Ivanov")), {{1, 1, KindResViewed, 0}}, began);
    expectStoredResults(home.pupilFolder(QStringLiteral("Smirnova")), {}, began);
}

} // namespace
