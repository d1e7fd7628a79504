#include "AttemptHeadsFile.h"

#include <QtEndian>

#include <cstdint>
#include <cstdlib>

// A heads file, after eight bytes that give the size of the log it is read against. An
// index it is trusted as lists lines that follow one another inside the log and end where
// the log ends, so that reading a line by it never reaches past the log.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 8)
        return 0;
    const qint64 logSize = qFromLittleEndian<qint64>(data) & 0xFFFFFFFF;
    const QByteArrayView heads(reinterpret_cast<const char *>(data) + 8, static_cast<qsizetype>(size) - 8);
    const auto lines = heads_file::linesOf(heads, logSize);
    if (!lines)
        return 0;
    qint64 end = 0;
    int number = 0;
    for (const IndexedLine &line : *lines) {
        if (line.offset < end || line.offset >= logSize || line.length <= 0 || line.length >= logSize - line.offset
            || line.number <= number)
            std::abort();
        end = line.offset + line.length + 1;
        number = line.number;
    }
    if (end != logSize)
        std::abort();
    return 0;
}
