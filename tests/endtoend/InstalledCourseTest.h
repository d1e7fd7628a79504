#pragma once

#include "Desktop.h"
#include "InstalledCourse.h"
#include "LaunchedProgram.h"
#include "PupilHome.h"

#include <QDate>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <optional>

// A test of the installed course on a desktop: a pupil's account with a home of its own,
// and the course's programs started there.
class InstalledCourseTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(installed.isEmpty()) << "the course is not installed"; }

    // The home's environment with the pupil chosen at start-up by key, without the user dialog.
    QProcessEnvironment environmentFor(const QString &pupilKey) const;
    // Waits for the course menu to be painted and to take the keyboard.
    static std::optional<desktop::Window> waitForMenu(LaunchedProgram &course);

    const QDate began = QDate::currentDate();
    const PupilAccount account;
    const PupilHome home{account};
    const QString installed = InstalledCourse::root();
};
