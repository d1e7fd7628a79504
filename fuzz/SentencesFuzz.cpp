/*
 * Feeds arbitrary bytes to the scrambled sentence reader and aborts when a result breaks its
 * promises. A refusal must name the file; an accepted sentence must keep its word count within the
 * format's limits, hold no empty word or word with a space, and be accepted by an answer key made
 * from itself.
 */
#include "AnswerKey.h"
#include "ComparableAnswer.h"
#include "MaterialFormat.h"
#include "ScrambledSentences.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto read = readScrambledSentences(bytes, QStringLiteral("order.txt"));
    if (!read) {
        if (!read.error().contains(QStringLiteral("«order.txt»")))
            std::abort();
        return 0;
    }
    for (const ScrambledSentence &sentence : read.value().sentences) {
        const auto count = sentence.words.size();
        const FormatLimits &limits = materialFormat(FormatName::Sentences).limits;
        if (count < limits.wordsMinimum || count > limits.wordsLimit)
            std::abort();
        for (const QString &word : sentence.words) {
            if (word.isEmpty() || word.contains(u' '))
                std::abort();
        }
        // The words put back in their order say the sentence.
        const QString whole = sentence.sentence();
        // A sentence over AnswerLengthLimit, or one whose comparable form is empty, skips the key
        // check.
        if (whole.size() <= AnswerLengthLimit && !comparableAnswer(whole).isEmpty()
            && !AnswerKey({whole}).accepts(sentence.words.join(u' ')))
            std::abort();
    }
    return 0;
}
