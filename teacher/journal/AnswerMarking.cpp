/*
 * Turns a key check into one flag per character of the answer, and those flags into rich text.
 */
#include "AnswerMarking.h"

#include "AnswerKey.h"

MarkedAnswer markAnswer(const QString &answer, const QStringList &accepted)
{
    // With no accepted answers the flags start true, so the whole answer counts as wrong and
    // `nearest` stays empty. Otherwise they start false and the spans below set them.
    MarkedAnswer marked{QString(), std::vector<bool>(static_cast<std::size_t>(answer.size()), accepted.isEmpty())};
    if (accepted.isEmpty())
        return marked;
    const AnswerCheck check = AnswerKey(accepted).check(answer);
    marked.nearest = check.closestRight;
    for (const TextSpan &span : check.marked) {
        for (qsizetype i = span.start; i < span.start + span.length && i < answer.size(); ++i)
            marked.wrong[static_cast<std::size_t>(i)] = true;
    }
    return marked;
}

QString markedAnswerHtml(const QString &answer, const MarkedAnswer &marked)
{
    QString html;
    bool inWrong = false;
    for (qsizetype i = 0; i < answer.size(); ++i) {
        const bool wrong = static_cast<std::size_t>(i) < marked.wrong.size() && marked.wrong[static_cast<std::size_t>(i)];
        // Tags are written only where the flag changes: "cat" flagged false, true, false becomes
        // c, an opened span, a, its end, t.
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
