/*
 * Makes word cards from the rows of a vocabulary file, which readMaterialLines has split and
 * checked against the Vocabulary format. Along the way a hash remembers the line of each word, so
 * that a repeated word can be refused with a pointer to the earlier one. Cards keep the order of
 * the file.
 */
#include "Vocabulary.h"

#include "MaterialFile.h"
#include "MaterialFormat.h"
#include "MaterialText.h"

#include <QHash>

common::Expected<std::vector<WordCard>> readVocabulary(QByteArrayView bytes, const QString &shownName)
{
    using Result = common::Expected<std::vector<WordCard>>;
    const MaterialFormat &format = materialFormat(FormatName::Vocabulary);
    auto lines = readMaterialLines(bytes, shownName, format.columnNames(), format.requiredColumns());
    if (!lines)
        return Result::failure(lines.error());
    std::vector<WordCard> cards;
    QHash<QString, int> lineOfWord;
    for (const MaterialLine &line : lines.value()) {
        WordCard card;
        card.line = line.number;
        // The three plain indexes rely on the format requiring at least three columns; the sound
        // and the picture may be absent and are then empty.
        card.word = line.columns[0];
        card.transcription = line.columns[1];
        card.meaning = line.columns[2];
        card.sound = line.columns.value(3);
        card.picture = line.columns.value(4);
        const auto problem = [&](const QString &what) {
            return Result::failure(materialLineProblem(shownName, line.number, what));
        };
        if (!card.sound.isEmpty() && !card.sound.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive))
            return problem(QStringLiteral("звук «%1» должен быть файлом .wav").arg(card.sound));
        // Case folding makes "Cat" and "cat" one word for this check, while the card keeps the
        // spelling of the file.
        const QString key = card.word.toCaseFolded();
        // Repeats are refused only when the format sets uniqueFirst; otherwise each one gets a
        // card of its own.
        if (const auto earlier = lineOfWord.constFind(key); format.uniqueFirst && earlier != lineOfWord.constEnd())
            return problem(QStringLiteral("слово «%1» уже есть в строке %2").arg(card.word).arg(*earlier));
        // Recorded after the lookup, or every word would be found as its own duplicate.
        lineOfWord.insert(key, line.number);
        cards.push_back(std::move(card));
    }
    if (cards.empty())
        return Result::failure(QStringLiteral("В файле «%1» нет ни одного слова.").arg(shownName));
    return cards;
}

