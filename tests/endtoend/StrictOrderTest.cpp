// A pupil held to the strict order of work, with the installed course: a section before
// the previous one is completed and an exercise before the previous one is done are
// refused with their notices, and the first exercise done opens the next.

#include "CoursePlaces.h"
#include "CourseWindows.h"
#include "InstalledCourseTest.h"
#include "StoredResults.h"
#include "U_ReportDataType.h"

namespace {

using desktop::click;
using desktop::clickInCourse;
using desktop::pressKeys;
using desktop::waitForKeyboard;
using namespace courseWindows;

using StrictOrder = InstalledCourseTest;

TEST_F(StrictOrder, TheLockedSectionAndExerciseAreNoticedAndDoingTheFirstExerciseOpensTheNext)
{
    // Anya works in strict order (order 1 in the user list).
    LaunchedProgram course(account, InstalledCourse::launcher(installed), environmentFor(QStringLiteral("Смирнова Аня")));
    const auto menu = waitForMenu(course);
    ASSERT_TRUE(menu);

    struct Refusal {
        const char *what;
        std::int32_t section, exercise;
        QString notice;
    };
    const Refusal refusals[] = {
        {"the second section before the first is completed", 2, 1,
         QStringLiteral("prompt\tЭтот раздел станет доступным \tтолько после выполнения \tпредыдущего.")},
        {"the second exercise before the first is done", 1, 2,
         QStringLiteral("prompt\tЭто упражнение станет доступным \tтолько после выполнения \tпредыдущего.")},
    };
    for (const Refusal &refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        clickInCourse(*menu, coursePlaces::sectionEntry(refusal.section));
        clickInCourse(*menu, coursePlaces::exerciseEntry(refusal.exercise));
        EXPECT_EQ(course.nextLine(QStringLiteral("prompt")).value_or(QString()), refusal.notice);
        ASSERT_TRUE(waitForKeyboard(Prompt));
        pressKeys({QStringLiteral("Return")});
        // No exercise window: the menu has the keyboard again.
        ASSERT_TRUE(waitForKeyboard(MainWindow));
    }

    // The first exercise is open; once it is viewed, «Далее» runs the second at once.
    clickInCourse(*menu, coursePlaces::exerciseEntry(1));
    const auto instruction = waitForKeyboard(QStringLiteral("Как работать с курсом"));
    ASSERT_TRUE(instruction);
    pressKeys({QStringLiteral("End")});
    click(*instruction, exerciseFrame::WindowSize, coursePlaces::nextButton());
    ASSERT_TRUE(waitForKeyboard(QStringLiteral("Текст «My Family»: первое знакомство")));
    pressKeys({QStringLiteral("End"), QStringLiteral("Escape")}); // the last phrase reached: viewed
    ASSERT_TRUE(waitForKeyboard(MainWindow));

    clickInCourse(*menu, coursePlaces::exitButton());
    EXPECT_EQ(course.exitCode(), 0) << qPrintable(course.standardError());
    EXPECT_EQ(course.nextLine(QStringLiteral("prompt"), std::chrono::milliseconds(0)), std::nullopt)
        << "no prompt but the two notices";
    expectStoredResults(home.pupilFolder(QStringLiteral("Smirnova")),
                        {{1, 1, KindResViewed, 0}, {1, 2, KindResViewed, 0}}, began);
}

} // namespace
