/*
 * Lays out the small course for the author's tests, changes bytes in its files to plant faults,
 * and turns the faults found into text for messages.
 */
#include "NewCourseFolder.h"

#include "NewCourse.h"

#include <gtest/gtest.h>

NewCourseFolder::NewCourseFolder()
{
    const auto laidOut = layOutNewCourse(path(), QStringLiteral(MIRVELL_DEMO_DIR));
    // ASSERT cannot be used in a constructor, as it returns a value; the failure is recorded and
    // the test goes on.
    if (!laidOut)
        ADD_FAILURE() << laidOut.error().toStdString();
}

void NewCourseFolder::replaceIn(const QString &file, const QByteArray &from, const QByteArray &to) const
{
    QByteArray bytes = readFile(file);
    // This leaves only replaceIn, with the file unwritten; the calling test continues.
    ASSERT_TRUE(bytes.contains(from)) << file.toStdString() << " has no " << from.toStdString();
    writeFile(file, bytes.replace(from, to));
}

std::string faultsText(const std::vector<CourseFault> &faults)
{
    std::string text;
    for (const CourseFault &fault : faults)
        text += fault.file.toStdString() + ":" + std::to_string(fault.line) + " [" + std::to_string(fault.section) + ", "
                + std::to_string(fault.exercise) + "] " + fault.what.toStdString() + "\n";
    return text;
}
