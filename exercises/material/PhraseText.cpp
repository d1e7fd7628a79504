#include "PhraseText.h"

#include "MaterialFile.h"
#include "MaterialText.h"

namespace {

bool namesAWav(const QString &name)
{
    return name.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive);
}

} // namespace

common::Expected<std::vector<Phrase>> readPhraseText(QByteArrayView bytes, const QString &shownName)
{
    using Result = common::Expected<std::vector<Phrase>>;
    auto lines = readMaterialLines(bytes, shownName, PhraseColumns, 2);
    if (!lines)
        return Result::failure(lines.error());
    std::vector<Phrase> phrases;
    for (const MaterialLine &line : lines.value()) {
        Phrase phrase;
        phrase.line = line.number;
        phrase.english = line.columns[0];
        phrase.russian = line.columns[1];
        phrase.sound = line.columns.value(2);
        phrase.russianSound = line.columns.value(3);
        for (const QString &sound : {phrase.sound, phrase.russianSound}) {
            if (!sound.isEmpty() && !namesAWav(sound))
                return Result::failure(materialLineProblem(
                    shownName, line.number, QStringLiteral("звук «%1» должен быть файлом .wav").arg(sound)));
        }
        phrases.push_back(std::move(phrase));
    }
    if (phrases.empty())
        return Result::failure(QStringLiteral("В файле «%1» нет ни одной фразы.").arg(shownName));
    return phrases;
}

common::Expected<std::vector<Phrase>> readPhraseTextFile(const QString &coursePath)
{
    using Result = common::Expected<std::vector<Phrase>>;
    const auto bytes = readMaterialFile(coursePath);
    if (!bytes)
        return Result::failure(bytes.error());
    auto phrases = readPhraseText(bytes.value(), coursePath);
    if (!phrases)
        return phrases;
    std::vector<Phrase> found = std::move(phrases).value();
    for (Phrase &phrase : found) {
        if (!phrase.sound.isEmpty()) {
            const auto sound = findMaterialSound(coursePath, phrase.line, phrase.sound);
            if (!sound)
                return Result::failure(sound.error());
            phrase.soundPath = sound.value().hostPath;
            phrase.soundInfo = sound.value().info;
        }
        if (!phrase.russianSound.isEmpty()) {
            const auto sound = findMaterialSound(coursePath, phrase.line, phrase.russianSound);
            if (!sound)
                return Result::failure(sound.error());
            phrase.russianSoundPath = sound.value().hostPath;
        }
    }
    return found;
}
