#include "PhraseText.h"
#include "MarksInOrder.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto phrases = readPhraseText(bytes, QStringLiteral("text.txt"));
    // Every refusal names the file.
    if (!phrases) {
        if (!phrases.error().contains(QStringLiteral("«text.txt»")))
            std::abort();
        return 0;
    }
    int line = 0;
    QString text;
    QStringList words;
    for (const Phrase &phrase : phrases.value()) {
        if (phrase.line <= line || phrase.english.isEmpty() || phrase.russian.isEmpty()
            || (!phrase.sound.isEmpty() && !phrase.sound.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive)))
            std::abort();
        line = phrase.line;
        text += phrase.english + u' ';
        words << phrase.russian;
    }
    // The phrases' translations as a vocabulary of the text: marks stay in order, inside the text.
    checkMarksInOrder(text, words);
    return 0;
}
