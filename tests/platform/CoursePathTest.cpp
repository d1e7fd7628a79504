/*
 * Turns course paths, with their backslashes, drive letters and careless letter case, into host
 * paths and compares the results. The folders are made in a TemporaryCourse first, because the
 * spelling of the result depends on what is on disk.
 */
#include "CoursePath.h"
#include "TemporaryCourse.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(CoursePath, TurnsCoursePathsIntoHostPaths)
{
    TemporaryCourse course;
    course.writeFile(QStringLiteral("Disk1/Lesson01/Words.TXT"), "w");
    course.makeFolder(QStringLiteral("Pupils/Иванов"));
    DriveTable drives;
    // E: has Disk1 as its root, so the cases with and without a drive reach the same files.
    drives.setDrive(u'E', {DriveType::Cdrom, course.filePath(QStringLiteral("Disk1"))});

    struct Case {
        const char *coursePath;
        QString expected;
    };
    // Parts found on disk take their spelling from there, missing ones keep the one given. An
    // unknown drive gives an empty string, an empty path the current folder.
    const Case cases[] = {
        {"Disk1\\Lesson01\\Words.TXT", QStringLiteral("Disk1/Lesson01/Words.TXT")},
        {"disk1\\LESSON01\\words.txt", QStringLiteral("Disk1/Lesson01/Words.TXT")},
        {"E:\\Lesson01\\Words.txt", course.filePath(QStringLiteral("Disk1/Lesson01/Words.TXT"))},
        {"e:\\lesson01", course.filePath(QStringLiteral("Disk1/Lesson01"))},
        {"E:", course.filePath(QStringLiteral("Disk1"))},
        {"PUPILS\\ИВАНОВ\\S1_2.wav", QStringLiteral("Pupils/Иванов/S1_2.wav")},
        {"Missing\\Deeper\\File.wav", QStringLiteral("Missing/Deeper/File.wav")},
        {"Disk1\\\\Lesson01\\", QStringLiteral("Disk1/Lesson01")},
        {"F:\\Lesson01", QString()},
        {"", QStringLiteral(".")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(hostPath(QString::fromUtf8(c.coursePath), drives), c.expected) << c.coursePath;
}

TEST(CoursePath, ReadsCodePage1251Paths)
{
    TemporaryCourse course;
    course.makeFolder(QStringLiteral("Ученики"));
    EXPECT_EQ(hostPathFromCp1251("\xf3\xf7\xe5\xed\xe8\xea\xe8"), QStringLiteral("Ученики"));
    // A null pointer counts as an empty path.
    EXPECT_EQ(hostPathFromCp1251(nullptr), QStringLiteral("."));
}
