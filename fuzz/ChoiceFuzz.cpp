/*
 * Reads the same bytes as choice questions twice, with option pictures allowed and then required,
 * and aborts when a refusal does not name the file or an accepted question breaks the format's
 * rules. An abort is what the fuzzer notices; refused input is an ordinary result.
 */
#include "ChoiceQuestions.h"
#include "MaterialFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (OptionPictures pictures : {OptionPictures::Allowed, OptionPictures::Required}) {
        const auto read = readChoiceQuestions(bytes, QStringLiteral("choice.txt"), pictures);
        if (!read) {
            if (!read.error().contains(QStringLiteral("«choice.txt»")))
                std::abort();
            // Bytes refused under one picture rule are still tried under the other.
            continue;
        }
        // Every question with as many options as the format allows, at least one of them right.
        const FormatLimits &limits = materialFormat(FormatName::ChoiceQuestions).limits;
        for (const ChoiceQuestion &question : read.value().questions) {
            const auto count = question.options.size();
            const bool anyRight = std::any_of(question.options.begin(), question.options.end(),
                                              [](const ChoiceOption &option) { return option.right; });
            if (question.text.isEmpty() || count < std::size_t(limits.optionsMinimum) || count > std::size_t(limits.optionsLimit) || !anyRight)
                std::abort();
            for (const ChoiceOption &option : question.options) {
                // Options must stand on lines below their question's, and a missing picture counts
                // against an option only where pictures are required.
                if (option.line <= question.line || option.text.isEmpty()
                    || (pictures == OptionPictures::Required && option.picture.isEmpty()))
                    std::abort();
            }
        }
    }
    return 0;
}
