/*
 * Pairs the sentences of one file with the answers of another by position. Both files are read
 * into lists in which a refused line keeps its place, so a fault in one line does not shift the
 * answers of those after it. Pairs with a refused half are left out; a difference in length is
 * reported once.
 */
#include "TranslationExercise.h"

#include "KeyLines.h"
#include "MaterialFormat.h"
#include "MaterialText.h"

TranslationExercise readTranslationExercise(QByteArrayView sentences, const QString &sentencesName, QByteArrayView key,
                                            const QString &keyName, MaterialFaults &faults)
{
    const MaterialFormat &format = materialFormat(FormatName::TranslationSentences);
    const std::vector<MaterialLine> lines = readMaterialLines(sentences, sentencesName, format, faults);
    if (lines.empty())
        faults.add({sentencesName, 0, -1, QStringLiteral("В файле «%1» нет ни одного предложения.").arg(sentencesName)});
    // The key is read even when there are no sentences, so that its own faults are told as well.
    const std::vector<KeyLine> keys = readKeyLines(key, keyName, faults);
    if (lines.empty())
        return {};

    // The key's lines answer the sentences in order, a refused line of either in its place.
    TranslationExercise exercise;
    const std::size_t count = lines.size();
    for (std::size_t i = 0; i < count; ++i) {
        const MaterialLine &line = lines[i];
        // One message stands for all the sentences left over, hence the break.
        if (i >= keys.size()) {
            faults.atLine(sentencesName, line.number,
                          QStringLiteral("для этого предложения нет ответа в ключе «%1» (строк с ответами: %2, "
                                         "предложений: %3)")
                              .arg(keyName)
                              .arg(keys.size())
                              .arg(count));
            break;
        }
        const KeyLine &answers = keys[i];
        if (!line.faulty && !answers.faulty)
            exercise.items.push_back({line.number, answers.line, line.columns[0], line.columns.value(1), answers.key});
    }
    // Points at the first answer too many: with 3 sentences and 5 answers, keys[3], the fourth.
    if (keys.size() > count)
        faults.atLine(keyName, keys[count].line,
                      QStringLiteral("лишний ответ: предложений в «%1» только %2").arg(sentencesName).arg(count));
    return exercise;
}

common::Expected<TranslationExercise> readTranslationExercise(QByteArrayView sentences, const QString &sentencesName,
                                                                QByteArrayView key, const QString &keyName)
{
    MaterialFaults faults;
    return faults.firstOr(readTranslationExercise(sentences, sentencesName, key, keyName, faults));
}
