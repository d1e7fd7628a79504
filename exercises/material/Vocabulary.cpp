/*
 * Turns the lines of a vocabulary into word cards, column by column, leaving out refused lines
 * and, where the format asks for it, words already seen. The sound and picture columns may be
 * missing and then stay empty.
 */
#include "Vocabulary.h"

#include "MaterialFormat.h"
#include "MaterialText.h"

#include <QHash>

std::vector<WordCard> readVocabulary(QByteArrayView bytes, const QString &shownName, MaterialFaults &faults)
{
    const MaterialFormat &format = materialFormat(FormatName::Vocabulary);
    const std::size_t faultsBefore = faults.size();
    std::vector<WordCard> cards;
    QHash<QString, int> lineOfWord;
    for (const MaterialLine &line : readMaterialLines(bytes, shownName, format, faults)) {
        if (line.faulty)
            continue;
        WordCard card;
        card.line = line.number;
        card.word = line.columns[0];
        card.transcription = line.columns[1];
        card.meaning = line.columns[2];
        card.sound = line.columns.value(3);
        card.picture = line.columns.value(4);
        // Case folding makes "Cat" and "cat" the same word.
        const QString key = card.word.toCaseFolded();
        if (const auto earlier = lineOfWord.constFind(key); format.uniqueFirst && earlier != lineOfWord.constEnd()) {
            faults.atLine(shownName, line.number, 0,
                          QStringLiteral("слово «%1» уже есть в строке %2").arg(card.word).arg(*earlier));
            continue;
        }
        lineOfWord.insert(key, line.number);
        cards.push_back(std::move(card));
    }
    // If lines were refused, their faults already explain the empty result.
    if (cards.empty() && faults.size() == faultsBefore)
        faults.add({shownName, 0, -1, QStringLiteral("В файле «%1» нет ни одного слова.").arg(shownName)});
    return cards;
}

common::Expected<std::vector<WordCard>> readVocabulary(QByteArrayView bytes, const QString &shownName)
{
    MaterialFaults faults;
    return faults.firstOr(readVocabulary(bytes, shownName, faults));
}
