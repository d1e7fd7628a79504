// The course database: the course tree read from a JSON course file.

#include "CourseFile.h"
#include "CoursePath.h"
#include "Cp1251.h"
#include "FileProblem.h"
#include "MessageBox.h"
#include "MessageCaptions.h"
#include "ModuleFunctions.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

enum DBInitResult : std::int32_t { Ready = 0, CannotRead = 1, Malformed = 2 };

std::optional<Course> loadedCourse;

const CourseSection *sectionAt(std::int32_t section)
{
    if (!loadedCourse || section < 1 || static_cast<std::size_t>(section) > loadedCourse->sections.size())
        return nullptr;
    return &loadedCourse->sections[static_cast<std::size_t>(section - 1)];
}


// Says why the course was not loaded, where the person who started the program sees it
// (a window) and where a log keeps it (standard error), naming the folder and the place.
void reportCourseFault(const QString &fault, const QString &detail)
{
    std::fprintf(stderr, "%s\n", qPrintable(detail.isEmpty() ? fault : detail));
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());
    platform::showMessageBox({0, QStringLiteral("Курс не загружен (папка курса \"%1\").\n%2").arg(folder, fault),
                              ErrorBaseCaption, platform::MessageBoxIconError});
}

} // namespace

// The flag is accepted for compatibility and selects nothing: the whole course is read.
extern "C" std::int32_t DBInit(const char *fileName, std::int32_t /*flag*/)
{
    loadedCourse.reset();
    const QString displayName = common::fromCp1251(fileName ? fileName : "");
    QFile file(platform::hostPathFromCp1251(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        reportCourseFault(QStringLiteral("%1: %2").arg(displayName, platform::fileProblemText(file)),
                          QStringLiteral("%1: the course file cannot be read: %2").arg(displayName, file.errorString()));
        return CannotRead;
    }
    auto course = readCourseFile(file.readAll(), displayName);
    if (!course) {
        reportCourseFault(course.error(), {});
        return Malformed;
    }
    loadedCourse = std::move(course).value();
    return Ready;
}

extern "C" void DBDestroy()
{
    loadedCourse.reset();
}

extern "C" std::int32_t GetCount(std::int32_t number, std::int32_t level)
{
    if (!loadedCourse)
        return 0;
    if (level == SectionCount)
        return static_cast<std::int32_t>(loadedCourse->sections.size());
    if (level == ExerciseCount) {
        const CourseSection *section = sectionAt(number);
        return section ? static_cast<std::int32_t>(section->exercises.size()) : 0;
    }
    return 0;
}

extern "C" void GetNodeExec(std::int32_t section, std::int32_t item, TRecNode *node)
{
    if (!node)
        return;
    std::memset(node, 0, sizeof *node);
    const CourseSection *found = sectionAt(section);
    if (!found || item < 0 || static_cast<std::size_t>(item) > found->exercises.size())
        return;
    *node = item == 0 ? found->node : found->exercises[static_cast<std::size_t>(item - 1)];
}
