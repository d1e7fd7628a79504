/*
 * Reads a key file into one AnswerKey for each line that is neither blank nor starts with '#',
 * keeping the line number for later messages. Each column is expanded by expandKeyPattern(), and
 * the answers it stands for are checked and gathered into one list. The first problem ends the
 * reading, so a partial key is never returned.
 */
#include "KeyLines.h"

#include "ComparableAnswer.h"
#include "KeyPattern.h"
#include "MaterialFile.h"
#include "MaterialFormat.h"
#include "MaterialText.h"

common::Expected<std::vector<KeyLine>> readKeyLines(QByteArrayView bytes, const QString &shownName)
{
    using Result = common::Expected<std::vector<KeyLine>>;
    const auto lines = decodeMaterialText(bytes, shownName);
    if (!lines)
        return Result::failure(lines.error());
    const FormatLimits &limits = materialFormat(FormatName::Key).limits;
    std::vector<KeyLine> keys;
    for (const MaterialTextLine &line : lines.value()) {
        const QString text = line.text.trimmed();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        const auto problem = [&](const QString &what) {
            return Result::failure(materialLineProblem(shownName, line.number, what));
        };
        // Empty columns are dropped, so two tabs in a row between answers do no harm.
        QStringList columns;
        for (const QString &column : text.split(u'\t')) {
            if (const QString answer = column.trimmed(); !answer.isEmpty())
                columns << answer;
        }
        // Counts the answers as written: a compact one that stands for several still counts as
        // one.
        if (columns.size() > limits.answersPerLine)
            return problem(QStringLiteral("верных ответов %1, а допускается не больше %2")
                               .arg(columns.size())
                               .arg(limits.answersPerLine));
        QStringList answers;
        for (const QString &column : std::as_const(columns)) {
            const KeyPatternAnswers expanded = expandKeyPattern(column);
            if (!expanded.problem.isEmpty())
                return problem(QStringLiteral("в ответе «%1» %2").arg(column, expanded.problem));
            for (const QString &answer : expanded.answers) {
                if (answer.size() > limits.answerLength)
                    return problem(QStringLiteral("ответ длиннее %1 знаков").arg(limits.answerLength));
                // The message quotes the column as the author wrote it, since the expanded answer
                // may not appear in the file.
                if (comparableAnswer(answer).isEmpty())
                    return problem(QStringLiteral("в ответе «%1» нет ни слова").arg(column));
            }
            answers << expanded.answers;
        }
        // Two compact forms may stand for the same answer; the first is kept.
        answers.removeDuplicates();
        keys.push_back({line.number, AnswerKey(answers)});
    }
    return keys;
}

