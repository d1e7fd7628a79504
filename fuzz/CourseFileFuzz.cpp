#include "CourseFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const CourseFileInspection inspection = inspectCourseFile(json, QStringLiteral("InitDB.inr"));
    // Every fault must say where it is, and name a place the course has.
    for (const CourseFileFault &fault : inspection.faults) {
        if (!fault.message.startsWith(QStringLiteral("InitDB.inr")))
            std::abort();
        if (fault.section < 0 || static_cast<std::size_t>(fault.section) > inspection.course.sections.size())
            std::abort();
        if (fault.section > 0 && fault.exercise < 0)
            std::abort();
        if (fault.exercise > 0
            && static_cast<std::size_t>(fault.exercise)
                   > inspection.course.sections[static_cast<std::size_t>(fault.section - 1)].exercises.size())
            std::abort();
    }
    // The course database refuses the file with its first fault, and takes it without one.
    const auto course = readCourseFile(json, QStringLiteral("InitDB.inr"));
    if (course.ok() != inspection.faults.empty())
        std::abort();
    if (!course && course.error() != inspection.faults.front().message)
        std::abort();
    return 0;
}
