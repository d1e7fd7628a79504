/*
 * Finds the accepted answer nearest to the pupil's and flags the letters that do not fit it, then
 * turns the flags into coloured HTML. markAnswer() builds a table of common lengths for each
 * accepted answer and, when that answer is nearer than those before, walks the table to set the
 * flags. markedAnswerHtml() must get the same answer text, since flags and letters are matched by
 * position.
 */
#include "AnswerMarking.h"

#include <algorithm>

namespace {

// Longest common subsequence table of two texts compared without case.
std::vector<std::vector<int>> commonTable(const QString &a, const QString &b)
{
    // Cell [i][j] holds the common length of the tails starting at i and j. The extra row and
    // column stand for empty tails and stay 0, and filling from the end lets markAnswer() walk
    // forwards.
    std::vector<std::vector<int>> table(static_cast<std::size_t>(a.size() + 1),
                                        std::vector<int>(static_cast<std::size_t>(b.size() + 1), 0));
    for (qsizetype i = a.size() - 1; i >= 0; --i) {
        for (qsizetype j = b.size() - 1; j >= 0; --j) {
            const auto ui = static_cast<std::size_t>(i), uj = static_cast<std::size_t>(j);
            table[ui][uj] = a[i].toCaseFolded() == b[j].toCaseFolded()
                                ? table[ui + 1][uj + 1] + 1
                                : std::max(table[ui + 1][uj], table[ui][uj + 1]);
        }
    }
    return table;
}

} // namespace

MarkedAnswer markAnswer(const QString &answer, const QStringList &accepted)
{
    // With no accepted answers all letters count as wrong and nearest stays empty.
    MarkedAnswer best{QString(), std::vector<bool>(static_cast<std::size_t>(answer.size()), accepted.isEmpty())};
    if (accepted.isEmpty())
        return best;
    qsizetype bestDistance = -1;
    for (const QString &key : accepted) {
        const auto table = commonTable(answer, key);
        const qsizetype common = table[0][0];
        // Counts the letters left over on both sides: "colour" against "color" share 5, so 6 + 5 -
        // 10 = 1. On equal distances the earlier accepted answer stays.
        const qsizetype distance = answer.size() + key.size() - 2 * common;
        if (bestDistance >= 0 && distance >= bestDistance)
            continue;
        bestDistance = distance;
        best.nearest = key;
        std::fill(best.wrong.begin(), best.wrong.end(), true);
        qsizetype i = 0, j = 0;
        while (i < answer.size() && j < key.size()) {
            const auto ui = static_cast<std::size_t>(i), uj = static_cast<std::size_t>(j);
            // Equal letters are paired; otherwise the side whose skipping keeps the longer common
            // rest moves on. In "colour" against "color", at "u" and "r" skipping "u" keeps 1 and
            // skipping "r" keeps 0, so just "u" stays flagged.
            if (answer[i].toCaseFolded() == key[j].toCaseFolded()) {
                best.wrong[ui] = false;
                ++i;
                ++j;
            } else if (table[ui + 1][uj] >= table[ui][uj + 1]) {
                ++i;
            } else {
                ++j;
            }
        }
        // Blanks at the ends are no mistake.
        for (qsizetype k = 0; k < answer.size() && answer[k].isSpace(); ++k)
            best.wrong[static_cast<std::size_t>(k)] = false;
        for (qsizetype k = answer.size() - 1; k >= 0 && answer[k].isSpace(); --k)
            best.wrong[static_cast<std::size_t>(k)] = false;
    }
    return best;
}

QString markedAnswerHtml(const QString &answer, const MarkedAnswer &marked)
{
    QString html;
    bool inWrong = false;
    for (qsizetype i = 0; i < answer.size(); ++i) {
        const bool wrong = static_cast<std::size_t>(i) < marked.wrong.size() && marked.wrong[static_cast<std::size_t>(i)];
        // A span opens or closes only where the flag changes, so neighbouring wrong letters share
        // one.
        if (wrong != inWrong) {
            html += wrong ? QStringLiteral("<span style=\"color:#C62828; text-decoration:underline\">")
                          : QStringLiteral("</span>");
            inWrong = wrong;
        }
        html += QString(answer[i]).toHtmlEscaped();
    }
    if (inWrong)
        html += QStringLiteral("</span>");
    return html;
}
