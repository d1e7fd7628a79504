/*
 * Splits the input into a text and its answer key, reads them together and aborts if a refusal
 * names neither file or the gaps do not match the text.
 */
#include "GapText.h"
#include "KeyedInput.h"
#include "MaterialFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto [text, answers] = textAndKey(data, size);
    const auto read = readGapText(text, QStringLiteral("gaps.txt"), answers, QStringLiteral("answers.txt"));
    if (!read) {
        if (!read.error().contains(QStringLiteral("«gaps.txt»")) && !read.error().contains(QStringLiteral("«answers.txt»")))
            std::abort();
        return 0;
    }
    // As many gaps as the paragraphs have places between their pieces, each with its answers.
    const GapText &gapText = read.value();
    std::size_t places = 0;
    for (const GapParagraph &paragraph : gapText.paragraphs) {
        if (paragraph.pieces.isEmpty())
            std::abort();
        // Three pieces enclose two gaps. The check for an empty paragraph comes first, since 0 - 1
        // would wrap to a huge count.
        places += static_cast<std::size_t>(paragraph.pieces.size() - 1);
    }
    if (places != gapText.gaps.size() || gapText.gaps.empty() || gapText.gaps.size() > std::size_t(materialFormat(FormatName::GapText).limits.gapsLimit))
        std::abort();
    for (const Gap &gap : gapText.gaps)
        checkKey(gap.key, answers);
    return 0;
}
