/*
 * Feeds arbitrary bytes to the course file reader and aborts if a refusal's message does not begin
 * with the file name given.
 */
#include "CourseFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto course = readCourseFile(json, QStringLiteral("InitDB.inr"));
    // Every failure must say where it is.
    if (!course && !course.error().startsWith(QStringLiteral("InitDB.inr")))
        std::abort();
    return 0;
}
