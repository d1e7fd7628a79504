/*
 * Formats attempts as text for the teacher: a plain line for the list and an HTML page for the
 * chosen attempt. Both take their result wording from resultText(). The page sends answers that
 * were not right through markAnswer() and markedAnswerHtml(), and ends early when the attempt has
 * no items.
 */
#include "AttemptDetail.h"

#include "AnswerMarking.h"
#include "ResultMark.h"
#include "U_ReportDataType.h"

#include <QLocale>

namespace {

QString resultText(const std::optional<AttemptResult> &result)
{
    if (!result)
        return QStringLiteral("без оценки");
    switch (result->kind) {
    case KindResViewed: return QStringLiteral("просмотрено");
    case KindResInstructionOnly: return QStringLiteral("только инструкция");
    default: {
        // A kind without a mark, or a mark with empty text, reads the same as no result at all.
        const std::optional<ResultMark> mark = common::resultMarkOf(result->kind, result->mark);
        return mark && !mark->text.isEmpty() ? mark->text : QStringLiteral("без оценки");
    }
    }
}

} // namespace

QString attemptListLine(const Attempt &attempt, bool kept)
{
    // The texts go into one arg() call, which fills the places in a single pass, so a percent sign
    // in one of them is not taken for a place.
    return QStringLiteral("%1 — %2%3")
        .arg(QLocale::system().toString(attempt.time.toLocalTime(), QStringLiteral("dd.MM.yyyy HH:mm")),
             resultText(attempt.result), kept ? QStringLiteral(" (сохранён)") : QString());
}

QString attemptDetailHtml(const Attempt &attempt)
{
    QString html = QStringLiteral("<p><b>%1</b><br>%2, оценка: %3</p>")
                       .arg(attempt.title.toHtmlEscaped(),
                            QLocale::system().toString(attempt.time.toLocalTime(), QStringLiteral("dd.MM.yyyy HH:mm")),
                            resultText(attempt.result).toHtmlEscaped());
    // Without items there is no table; the sentence depends on whether there are recorded takes,
    // which are listed outside this page.
    if (attempt.items.empty()) {
        html += attempt.takes.empty() ? QStringLiteral("<p>Упражнение без заданий с ответами.</p>")
                                      : QStringLiteral("<p>Записи ученика — в списке фраз ниже.</p>");
        return html;
    }
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                           "<tr><th>№</th><th>Задание</th><th>Ответ ученика</th><th>Принимается</th><th></th></tr>");
    int number = 0;
    for (const AttemptItem &item : attempt.items) {
        // Each branch yields finished HTML: markedAnswerHtml() escapes the letters itself, so
        // escaping its result again would show the tags as text.
        const QString answer = item.answer.isEmpty()
                                   ? QStringLiteral("<i>нет ответа</i>")
                                   : (item.right ? item.answer.toHtmlEscaped()
                                                 : markedAnswerHtml(item.answer, markAnswer(item.answer, item.accepted)));
        QStringList accepted;
        for (const QString &key : item.accepted)
            accepted << key.toHtmlEscaped();
        // The number is filled in first by itself, as it holds only digits; the pupil's and the
        // course's texts follow in one pass, so "%5" inside an answer stays as written.
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td style=\"color:%5\">%6</td></tr>")
                    .arg(++number)
                    .arg(item.task.toHtmlEscaped(), answer, accepted.join(QStringLiteral("<br>")),
                         item.right ? QStringLiteral("#2E7D32") : QStringLiteral("#C62828"),
                         item.right ? QStringLiteral("верно") : QStringLiteral("неверно"));
    }
    return html + QStringLiteral("</table>");
}
