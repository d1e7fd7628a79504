// An installation that lost one of the course's libraries: the system's loader refuses the
// course program, and the launcher says so in Russian, in a window and on standard error,
// with the loader's line naming the library, and ends with a failure.

#include "CourseWindows.h"
#include "Desktop.h"
#include "InstalledCourse.h"
#include "LaunchedProgram.h"
#include "PupilHome.h"

#include <gtest/gtest.h>

namespace {

TEST(MissingLibrary, TheCourseRefusesToStartAndNamesTheLibraryTheLoaderMissed)
{
    const char *const libraries[] = {
        "libDrill15.so", // an exercise module
        "libReport.so",  // the keeper of the pupils' progress
    };
    for (const char *library : libraries) {
        SCOPED_TRACE(library);
        const PupilAccount account;
        const PupilHome home(account);
        const InstalledCopy installed;
        ASSERT_TRUE(installed.removeProgramFile(QString::fromLatin1(library)));

        LaunchedProgram course(account, InstalledCourse::launcher(installed.root()), home.environment());
        ASSERT_TRUE(desktop::waitForKeyboard(courseWindows::LauncherMessage))
            << "no message on the screen: " << qPrintable(course.standardError());
        desktop::pressKeys({QStringLiteral("Return")});
        EXPECT_EQ(course.exitCode(), 1);
        const QString errors = course.standardError();
        EXPECT_TRUE(errors.contains(
            QStringLiteral("mirvell-english: Курс не запускается: не хватает части программы. Переустановите курс.\n"
                           "(error while loading shared libraries: %1: cannot open shared object file")
                .arg(QString::fromLatin1(library))))
            << qPrintable(errors);
        EXPECT_FALSE(course.nextLine(QStringLiteral("course menu painted"), std::chrono::milliseconds(0)));
    }
}

} // namespace
