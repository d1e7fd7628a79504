/*
 * Turns the lines of a key file into KeyLine entries that a caller can match with its questions by
 * position. A line is split at tabs, its written answers are expanded and checked, and a line with
 * a fault still takes its place, marked faulty and without answers. The faults gather in the
 * caller's list.
 */
#include "KeyLines.h"

#include "ComparableAnswer.h"
#include "KeyPattern.h"
#include "MaterialFormat.h"
#include "MaterialText.h"

namespace {

// What is wrong with one right answer of a key line, in its compact form; empty when nothing.
QString answerProblem(const QString &written, const KeyPatternAnswers &expanded, const FormatLimits &limits)
{
    if (!expanded.problem.isEmpty())
        return QStringLiteral("в ответе «%1» %2").arg(written, expanded.problem);
    for (const QString &answer : expanded.answers) {
        // Measures the expanded answer, not the written pattern, so a long pattern that stands for
        // short answers passes.
        if (answer.size() > limits.answerLength)
            return QStringLiteral("ответ длиннее %1 знаков").arg(limits.answerLength);
        if (comparableAnswer(answer).isEmpty())
            return QStringLiteral("в ответе «%1» нет ни слова").arg(written);
    }
    return {};
}

} // namespace

std::vector<KeyLine> readKeyLines(QByteArrayView bytes, const QString &shownName, MaterialFaults &faults)
{
    const FormatLimits &limits = materialFormat(FormatName::Key).limits;
    std::vector<KeyLine> keys;
    for (const MaterialTextLine &line : decodeMaterialText(bytes, shownName, faults)) {
        const QString text = line.text.trimmed();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        // The line must keep its place: were the second of three dropped, the third line's answers
        // would move to the second question.
        if (line.undecodable) {
            keys.push_back({line.number, AnswerKey(), true});
            continue;
        }
        // Empty columns go before the count, so doubled tabs use up none of the limit.
        QStringList columns;
        for (const QString &column : text.split(u'\t')) {
            if (const QString answer = column.trimmed(); !answer.isEmpty())
                columns << answer;
        }
        bool faulty = false;
        if (columns.size() > limits.answersPerLine) {
            faults.atLine(shownName, line.number,
                          QStringLiteral("верных ответов %1, а допускается не больше %2")
                              .arg(columns.size())
                              .arg(limits.answersPerLine));
            faulty = true;
        }
        QStringList answers;
        // Checking goes on after a bad answer, so that one reading tells of the others in the line
        // too.
        for (int i = 0; i < columns.size(); ++i) {
            const KeyPatternAnswers expanded = expandKeyPattern(columns[i]);
            const QString problem = answerProblem(columns[i], expanded, limits);
            if (!problem.isEmpty()) {
                faults.atLine(shownName, line.number, i, problem);
                faulty = true;
                continue;
            }
            answers << expanded.answers;
        }
        // Different columns may expand to the same answer.
        answers.removeDuplicates();
        keys.push_back({line.number, faulty ? AnswerKey() : AnswerKey(answers, columns), faulty});
    }
    return keys;
}

common::Expected<std::vector<KeyLine>> readKeyLines(QByteArrayView bytes, const QString &shownName)
{
    MaterialFaults faults;
    return faults.firstOr(readKeyLines(bytes, shownName, faults));
}
