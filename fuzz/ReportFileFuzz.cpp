#include "ReportFile.h"
#include "SessionChanges.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto records = readProgressFile(bytes);
    // A file that reads back is exactly the file its records would be saved as.
    if (records && progressFileBytes(records.value()) != bytes)
        std::abort();
    if (records.ok() != checkProgressFile(bytes).ok())
        std::abort();
    // The same bytes as a recovery file.
    const auto changes = readSessionChanges(bytes);
    if (changes && sessionChangesBytes(changes.value()) != bytes)
        std::abort();
    return 0;
}
