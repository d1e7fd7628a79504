/*
 * Reads arbitrary bytes as an instruction and aborts if a refusal does not name the file or a
 * paragraph breaks the rules below.
 */
#include "Instruction.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto instruction = readInstruction(bytes, QStringLiteral("instruction.txt"));
    if (!instruction) {
        if (!instruction.error().contains(QStringLiteral("«instruction.txt»")))
            std::abort();
        return 0;
    }
    // An accepted paragraph is a single non-empty line without tabs that does not start with a
    // hash.
    for (const QString &paragraph : instruction.value().paragraphs) {
        if (paragraph.isEmpty() || paragraph.startsWith(u'#') || paragraph.contains(u'\t') || paragraph.contains(u'\n'))
            std::abort();
    }
    return 0;
}
