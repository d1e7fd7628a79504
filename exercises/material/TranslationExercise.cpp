/*
 * Joins a file of sentences with its key file into one list of items. The two are read separately
 * and then paired by position: the first sentence with the first key line, and so on. Their counts
 * must agree, and a mismatch is reported at the first line that has no partner.
 */
#include "TranslationExercise.h"

#include "KeyLines.h"
#include "MaterialFile.h"
#include "MaterialText.h"
#include "MaterialFormat.h"

common::Expected<TranslationExercise> readTranslationExercise(QByteArrayView sentences, const QString &sentencesName,
                                                                QByteArrayView key, const QString &keyName)
{
    using Result = common::Expected<TranslationExercise>;
    const MaterialFormat &format = materialFormat(FormatName::TranslationSentences);
    const auto lines = readMaterialLines(sentences, sentencesName, format.columnNames(), format.requiredColumns());
    if (!lines)
        return Result::failure(lines.error());
    // Settled before the key is read, so an empty sentences file is reported as such and not as a
    // key with surplus answers.
    if (lines.value().empty())
        return Result::failure(QStringLiteral("В файле «%1» нет ни одного предложения.").arg(sentencesName));
    const auto keys = readKeyLines(key, keyName);
    if (!keys)
        return Result::failure(keys.error());

    TranslationExercise exercise;
    const std::size_t count = lines.value().size();
    for (std::size_t i = 0; i < count; ++i) {
        const MaterialLine &line = lines.value()[i];
        // Must come before the key is indexed. With 5 sentences and 3 key lines, the message
        // points at the fourth sentence.
        if (i >= keys.value().size())
            return Result::failure(materialLineProblem(
                sentencesName, line.number,
                QStringLiteral("для этого предложения нет ответа в ключе «%1» (строк с ответами: %2, "
                               "предложений: %3)")
                    .arg(keyName)
                    .arg(keys.value().size())
                    .arg(count)));
        const KeyLine &answers = keys.value()[i];
        // Both line numbers are kept, because comments and blank lines can put a sentence and its
        // answers on different lines of their files. A missing hint becomes an empty string.
        exercise.items.push_back({line.number, answers.line, line.columns[0], line.columns.value(1), answers.key});
    }
    // After the loop the key has at least as many lines as there are sentences, so index count is
    // the first surplus one: with 5 sentences and 7 key lines, the sixth.
    if (keys.value().size() > count)
        return Result::failure(materialLineProblem(
            keyName, keys.value()[count].line,
            QStringLiteral("лишний ответ: предложений в «%1» только %2").arg(sentencesName).arg(count)));
    return exercise;
}

