/*
 * Checks a typed answer against its key and renders the result for display. The spans the key
 * marks are kept with the answer, and markedAnswerHtml later cuts the answer at them.
 */
#include "CheckedItem.h"

#include "AnswerKey.h"

CheckedItem checkedTypedAnswer(const QString &question, const QString &typed, const AnswerKey &key,
                               const QString &soundPath)
{
    // The trimmed text is both checked and stored, so the marked spans fit the stored answer.
    const QString answer = typed.trimmed();
    AnswerCheck check = key.check(answer);
    CheckedItem item(question, answer, check.closestRight, check.right, soundPath);
    item.marked = std::move(check.marked);
    item.nearMiss = check.nearMiss;
    if (check.capitalsNote)
        item.note = QStringLiteral("Пишите I и имена с большой буквы.");
    else if (check.russianLayout)
        item.note = QStringLiteral("Ответ набран русскими буквами. %1.").arg(EnglishLayoutRequest);
    else if (check.nearMiss)
        item.note = QStringLiteral("Почти верно: посмотрите на выделенные буквы.");
    return item;
}

QString markedAnswerHtml(const CheckedItem &item)
{
    const QString &answer = item.answer;
    QString html;
    qsizetype at = 0;
    for (const TextSpan &span : item.marked) {
        // Spans are expected in ascending order; one that is empty, overlaps the last or runs past
        // the end is skipped, as sliced needs valid bounds. For "a cet" with a span at 3 of length
        // 1, only "e" is marked.
        if (span.start < at || span.length <= 0 || span.start + span.length > answer.size())
            continue;
        html += answer.sliced(at, span.start - at).toHtmlEscaped();
        html += QStringLiteral("<span style=\"background-color:#FFCDD2; text-decoration:underline; font-weight:bold;\">%1</span>")
                    .arg(answer.sliced(span.start, span.length).toHtmlEscaped());
        at = span.start + span.length;
    }
    return html + answer.sliced(at).toHtmlEscaped();
}
