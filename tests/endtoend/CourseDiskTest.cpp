// The installed course asks for a course disk that is not in the drive: the sample
// course's fourth section is on disk 2, which is looked for in the CD-ROM drives, here one
// drive of the drive table. Cancel gives the exercise up and stores nothing; the disk put
// into the drive while the request is open is found with OK, and the exercise runs.

#include "CoursePlaces.h"
#include "CourseWindows.h"
#include "InstalledCourseTest.h"
#include "StoredResults.h"
#include "U_ReportDataType.h"

#include <QFile>

namespace {

using desktop::click;
using desktop::clickInCourse;
using desktop::pressKeys;
using desktop::waitForKeyboard;
using namespace courseWindows;

const QString DiskRequest = QStringLiteral("prompt\tВставьте MIRVELL English диск 2");

class CourseDisk : public InstalledCourseTest {
protected:
    // Petya's course, with a CD-ROM drive that is empty until the test puts the disk in.
    LaunchedProgram startCourse() const
    {
        QProcessEnvironment environment = environmentFor(QStringLiteral("Иванов Петя"));
        environment.insert(QStringLiteral("MIRVELL_DRIVES"), QStringLiteral("E=cdrom:") + drive);
        return LaunchedProgram(account, InstalledCourse::launcher(installed), environment);
    }

    // Clicks an exercise of the fourth section; the request for its disk, once it has the keyboard.
    static std::optional<desktop::Window> openExerciseOnDisk2(LaunchedProgram &course, const desktop::Window &menu,
                                                               std::int32_t exercise)
    {
        clickInCourse(menu, coursePlaces::sectionEntry(4));
        clickInCourse(menu, coursePlaces::exerciseEntry(exercise));
        EXPECT_EQ(course.nextLine(QStringLiteral("prompt")).value_or(QString()), DiskRequest);
        return waitForKeyboard(Prompt);
    }

    static void leave(LaunchedProgram &course, const desktop::Window &menu)
    {
        clickInCourse(menu, coursePlaces::exitButton());
        EXPECT_EQ(course.exitCode(), 0) << qPrintable(course.standardError());
        EXPECT_EQ(course.nextLine(QStringLiteral("prompt"), std::chrono::milliseconds(0)), std::nullopt)
            << "no prompt but the disk requests";
    }

    const QString drive = home.freePath(QStringLiteral("cdrom"));
};

TEST_F(CourseDisk, AMissingDiskIsAskedForCancelStoresNothingAndTheDiskPutInIsFoundWithOk)
{
    {
        LaunchedProgram course = startCourse();
        const auto menu = waitForMenu(course);
        ASSERT_TRUE(menu);
        for (const std::int32_t exercise : {1, 4}) {
            SCOPED_TRACE(exercise);
            const auto request = openExerciseOnDisk2(course, *menu, exercise);
            ASSERT_TRUE(request);
            click(*request, PromptDialogLayout::Size, coursePlaces::promptCancel());
            ASSERT_TRUE(waitForKeyboard(MainWindow)); // no exercise window
        }
        leave(course, *menu);
    }
    expectStoredResults(home.pupilFolder(QStringLiteral("Ivanov")), {}, began);

    {
        LaunchedProgram course = startCourse();
        const auto menu = waitForMenu(course);
        ASSERT_TRUE(menu);
        ASSERT_TRUE(openExerciseOnDisk2(course, *menu, 4)); // the questions on the section's text
        ASSERT_TRUE(QFile::link(InstalledCourse::sampleCourse(installed) + QStringLiteral("/Disk2"), drive));
        pressKeys({QStringLiteral("Return")});
        ASSERT_TRUE(waitForKeyboard(QStringLiteral("Выберите верные ответы")));
        pressKeys({QStringLiteral("Escape")}); // left without an answer: only the instruction seen
        ASSERT_TRUE(waitForKeyboard(MainWindow));
        leave(course, *menu);
    }
    expectStoredResults(home.pupilFolder(QStringLiteral("Ivanov")), {{4, 4, KindResInstructionOnly, 0}}, began);
}

} // namespace
