#include "Vocabulary.h"
#include "MarksInOrder.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto cards = readVocabulary(bytes, QStringLiteral("words.txt"));
    if (!cards) {
        if (!cards.error().contains(QStringLiteral("«words.txt»")))
            std::abort();
        return 0;
    }
    // Each word once, every card with its word, transcription and meaning.
    QSet<QString> seen;
    QStringList words;
    for (const WordCard &card : cards.value()) {
        if (card.word.isEmpty() || card.transcription.isEmpty() || card.meaning.isEmpty())
            std::abort();
        const QString key = card.word.toCaseFolded();
        if (seen.contains(key))
            std::abort();
        seen.insert(key);
        words << card.word;
    }
    // Marked in a text made of the words themselves: in order, inside the text.
    const QString text = words.join(QStringLiteral(" . "));
    checkMarksInOrder(text, words);
    return 0;
}
