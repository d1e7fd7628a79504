/*
 * Builds the phrases of a text from rows that readMaterialLines has already split and checked
 * against the PhraseText format. What is left to do here is to put columns into fields, check the
 * sound names and refuse a text without phrases. The paths and the sound information stay at their
 * defaults.
 */
#include "PhraseText.h"

#include "MaterialFile.h"
#include "MaterialFormat.h"
#include "MaterialText.h"

namespace {

// Looks at the name's ending alone, in either letter case.
bool namesAWav(const QString &name)
{
    return name.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive);
}

} // namespace

common::Expected<std::vector<Phrase>> readPhraseText(QByteArrayView bytes, const QString &shownName)
{
    using Result = common::Expected<std::vector<Phrase>>;
    const MaterialFormat &format = materialFormat(FormatName::PhraseText);
    auto lines = readMaterialLines(bytes, shownName, format.columnNames(), format.requiredColumns());
    if (!lines)
        return Result::failure(lines.error());
    std::vector<Phrase> phrases;
    for (const MaterialLine &line : lines.value()) {
        Phrase phrase;
        phrase.line = line.number;
        // Plain indexing relies on the format requiring at least two columns; the optional ones
        // below go through value(), which gives an empty string when the column is absent.
        phrase.english = line.columns[0];
        phrase.russian = line.columns[1];
        phrase.sound = line.columns.value(2);
        phrase.russianSound = line.columns.value(3);
        // Both names follow one rule, and an empty one passes as "no sound".
        for (const QString &sound : {phrase.sound, phrase.russianSound}) {
            if (!sound.isEmpty() && !namesAWav(sound))
                return Result::failure(materialLineProblem(
                    shownName, line.number, QStringLiteral("звук «%1» должен быть файлом .wav").arg(sound)));
        }
        phrases.push_back(std::move(phrase));
    }
    // Reached when the file is empty or holds only blank lines and comments.
    if (phrases.empty())
        return Result::failure(QStringLiteral("В файле «%1» нет ни одной фразы.").arg(shownName));
    return phrases;
}

