/*
 * Prepares the environment for a chosen pupil and recognises a ready menu by two signs in order,
 * the program's output line and then the keyboard focus.
 */
#include "InstalledCourseTest.h"

#include "CourseWindows.h"

QProcessEnvironment InstalledCourseTest::environmentFor(const QString &pupilKey) const
{
    QProcessEnvironment environment = home.environment();
    // Must follow home.environment(), which strips inherited MIRVELL_ variables.
    environment.insert(QStringLiteral("MIRVELL_PUPIL"), pupilKey);
    return environment;
}

std::optional<desktop::Window> InstalledCourseTest::waitForMenu(LaunchedProgram &course)
{
    if (!course.nextLine(QStringLiteral("course menu painted"))) {
        ADD_FAILURE() << "the course menu was never painted: " << qPrintable(course.standardError());
        return std::nullopt;
    }
    return desktop::waitForKeyboard(courseWindows::MainWindow);
}
