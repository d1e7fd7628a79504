/*
 * Turns the lines of a phrase text into Phrases, taking the columns in the order the format lists
 * them.
 */
#include "PhraseText.h"

#include "MaterialFile.h"
#include "MaterialFormat.h"
#include "MaterialText.h"

std::vector<Phrase> readPhraseText(QByteArrayView bytes, const QString &shownName, MaterialFaults &faults)
{
    const MaterialFormat &format = materialFormat(FormatName::PhraseText);
    const std::size_t faultsBefore = faults.size();
    std::vector<Phrase> phrases;
    for (const MaterialLine &line : readMaterialLines(bytes, shownName, format, faults)) {
        if (line.faulty)
            continue;
        Phrase phrase;
        phrase.line = line.number;
        // A line that is not faulty has both required columns; the sounds may be missing, and
        // value() then gives an empty string.
        phrase.english = line.columns[0];
        phrase.russian = line.columns[1];
        phrase.sound = line.columns.value(2);
        phrase.russianSound = line.columns.value(3);
        phrases.push_back(std::move(phrase));
    }
    // The caller's list may hold earlier faults, so only new ones count: a file whose lines were
    // all refused is not called empty too.
    if (phrases.empty() && faults.size() == faultsBefore)
        faults.add({shownName, 0, -1, QStringLiteral("В файле «%1» нет ни одной фразы.").arg(shownName)});
    return phrases;
}

common::Expected<std::vector<Phrase>> readPhraseText(QByteArrayView bytes, const QString &shownName)
{
    MaterialFaults faults;
    return faults.firstOr(readPhraseText(bytes, shownName, faults));
}
