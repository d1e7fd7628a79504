// The teacher's program of the installed course, its class journal and the viewer one key
// away, shows the results that the course stored for a pupil. The pupil's run through the first section takes its outcomes from a drill
// script, so that the results are of every kind; the shell stores them as ever, completes
// the section with the mean of its marks, and saves them as it ends.

#include "CoursePlaces.h"
#include "CourseWindows.h"
#include "InstalledCourseTest.h"
#include "StoredResults.h"
#include "U_ReportDataType.h"

namespace {

using desktop::clickInCourse;
using desktop::pressKeys;
using desktop::waitForKeyboard;

using TeacherViewer = InstalledCourseTest;

TEST_F(TeacherViewer, ShowsTheResultsTheCourseStored)
{
    // The five exercises of the first section, one after another (continue code 3).
    QProcessEnvironment pupil = environmentFor(QStringLiteral("Иванов Петя"));
    pupil.insert(QStringLiteral("MIRVELL_DRILL_SCRIPT"), home.writeFile(QStringLiteral("outcomes.txt"),
                                                                         "# KIND MARK CONTINUE\n"
                                                                         "1 0 3\n"
                                                                         "2 1 3\n"
                                                                         "3 75 3\n"
                                                                         "1 0 3\n"
                                                                         "3 85 0\n"));
    {
        LaunchedProgram course(account, InstalledCourse::launcher(installed), pupil);
        const auto menu = waitForMenu(course);
        ASSERT_TRUE(menu);
        clickInCourse(*menu, coursePlaces::exerciseEntry(1)); // the first section is open
        // The exit waits for the run: the shell takes the click once the run is over.
        clickInCourse(*menu, coursePlaces::exitButton());
        EXPECT_EQ(course.exitCode(), 0) << qPrintable(course.standardError());
    }
    expectStoredResults(home.pupilFolder(QStringLiteral("Ivanov")),
                        {
                            {1, 0, KindResPercentPassed, 80, false}, // the mean of 75 and 85
                            {1, 1, KindResViewed, 0},
                            {1, 2, KindResPassFail, 1},
                            {1, 3, KindResPercentPassed, 75, true, QStringLiteral("Pupils\\Ivanov\\S1_3.wav")},
                            {1, 4, KindResViewed, 0},
                            {1, 5, KindResPercentPassed, 85},
                        },
                        began);

    LaunchedProgram viewer(account, InstalledCourse::teacherLauncher(installed), home.environment());
    // The teacher's program opens the class journal: the pupils down, the sections across,
    // the first section with its mark and the five attempts the answer log kept.
    ASSERT_TRUE(viewer.nextLine(QStringLiteral("journal shown"))) << qPrintable(viewer.standardError());
    EXPECT_TRUE(viewer.nextLine(QStringLiteral("journal\tИванов Петя\t80% [5]")))
        << "the journal lacks the pupil's section with its attempts";
    // The viewer is one key away.
    ASSERT_TRUE(waitForKeyboard(courseWindows::TeacherJournal));
    pressKeys({QStringLiteral("F2")});
    ASSERT_TRUE(viewer.nextLine(QStringLiteral("viewer shown"))) << qPrintable(viewer.standardError());
    // The pupils, the first pupil's sections and the first section's exercises, as shown.
    QStringList shown;
    for (int row = 0; row < 3 + 4 + 5; ++row)
        shown << viewer.nextLine(QString()).value_or(QStringLiteral("(nothing)"));
    const QStringList expected = {
        QStringLiteral("pupil\tИванов Петя"),
        QStringLiteral("pupil\tСмирнова Аня"),
        QStringLiteral("pupil\tКозлов Костя"),
        QStringLiteral("section\tРаздел 1. Моя семья: текст и слова - Выполнен"),
        QStringLiteral("section\tРаздел 2. Семья и дом: чтение и перевод"),
        QStringLiteral("section\tРаздел 3. Школьный день"),
        QStringLiteral("section\tРаздел 4. Путешествие"),
        QStringLiteral("exercise\tКак работать с курсом\tПросмотренно"),
        QStringLiteral("exercise\tТекст «My Family»: первое знакомство\tЗачет"),
        QStringLiteral("exercise\tПроизношение: межзубные звуки th\tВыполненно 75%"),
        QStringLiteral("exercise\tСловарь урока: знакомство со словами\tПросмотренно"),
        QStringLiteral("exercise\tСловарь урока: закрепление\tВыполненно 85%"),
    };
    EXPECT_EQ(shown.join(u'\n').toStdString(), expected.join(u'\n').toStdString());

    // The viewer takes the keyboard, and Escape closes it; the journal's Escape ends the program.
    ASSERT_TRUE(waitForKeyboard(courseWindows::TeacherViewer));
    pressKeys({QStringLiteral("Escape")});
    ASSERT_TRUE(waitForKeyboard(courseWindows::TeacherJournal));
    pressKeys({QStringLiteral("Escape")});
    EXPECT_EQ(viewer.exitCode(), 0) << qPrintable(viewer.standardError());
}

} // namespace
