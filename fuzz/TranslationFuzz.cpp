/*
 * Splits the input into a sentences text and a key text, reads them as one translation exercise,
 * and aborts when a refusal names neither file or an accepted exercise breaks the checks on its
 * items.
 */
#include "KeyedInput.h"
#include "TranslationExercise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto [sentences, key] = textAndKey(data, size);
    const auto read = readTranslationExercise(sentences, QStringLiteral("sentences.txt"), key, QStringLiteral("key.txt"));
    if (!read) {
        if (!read.error().contains(QStringLiteral("«sentences.txt»")) && !read.error().contains(QStringLiteral("«key.txt»")))
            std::abort();
        return 0;
    }
    if (read.value().items.empty())
        std::abort();
    int line = 0;
    int keyLine = 0;
    for (const TranslationItem &item : read.value().items) {
        // Both line numbers start from 0 and must strictly rise.
        if (item.line <= line || item.keyLine <= keyLine || item.russian.isEmpty())
            std::abort();
        line = item.line;
        keyLine = item.keyLine;
        checkKey(item.key, sentences);
    }
    return 0;
}
