#include "DiskDescription.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the disk asked for, the rest is the description file.
    const std::int32_t number = static_cast<std::int8_t>(data[0]);
    const QByteArrayView text(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const DiskLookup lookup = lookUpDisk(text, number, 3);
    // A description found is a view into the text itself, and only for a disk that exists.
    if (lookup.outcome == DiskLookup::Described) {
        if (number < 1 || number > lookup.diskCount)
            std::abort();
        for (QByteArrayView part : {lookup.description.root, lookup.description.testFile}) {
            if (!part.isEmpty() && (part.data() < text.data() || part.data() + part.size() > text.data() + text.size()))
                std::abort();
        }
    }
    return 0;
}
