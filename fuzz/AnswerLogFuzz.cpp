#include "AttemptJson.h"

#include <cstdint>
#include <cstdlib>

// One line of a pupil's answer log. A line that holds an attempt has a head too; the attempt
// is written back to a line that reads as the same attempt, and the journal's quick reading
// of that line's head agrees with it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView line(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto head = headOfLine(line);
    const auto attempt = attemptOfLine(line);
    if (!attempt)
        return 0;
    if (!head)
        std::abort();
    const QByteArray written = attemptLine(attempt.value());
    const auto again = attemptOfLine(QByteArrayView(written).chopped(1));
    if (!again || !(again.value() == attempt.value()))
        std::abort();
    const auto quick = headOfLine(QByteArrayView(written).chopped(1));
    if (!quick || quick.value().day != attempt.value().time.date() || quick.value().result != attempt.value().result)
        std::abort();
    return 0;
}
