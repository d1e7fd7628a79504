/*
 * Builds the rich text of one attempt and reads back the links placed in it. A link is a scheme
 * naming the action followed by the item's index from 0, so the text and the two parsing functions
 * must agree on both. Which lists are open is not remembered here: the caller keeps the set,
 * changes it when a link is clicked and asks for the whole text again.
 */
#include "AttemptDetail.h"

#include "AnswerMarking.h"
#include "ResultMark.h"
#include "SpentTimeText.h"
#include "U_ReportDataType.h"

#include <QLocale>

namespace {

// A key written as a list is shown up to this many answers before its link.
constexpr int ShownAnswers = 3;
// QUrl turns schemes to lower case, so both constants must be lower case for the comparison in
// itemOfLink to match.
constexpr QLatin1StringView AcceptedListScheme("accepted");
constexpr QLatin1StringView AnswerToAcceptScheme("accept");

// Kinds whose typed answers a key of their material checks.
bool acceptsAnswersIntoItsKey(std::uint8_t kind)
{
    return kind == 14 || kind == 15;
}

// "accept:2" read with the scheme "accept" gives 2; another scheme, a path that is not a number,
// or a negative number gives nothing.
std::optional<int> itemOfLink(const QUrl &link, QLatin1StringView scheme)
{
    bool ok = false;
    const int item = link.path().toInt(&ok);
    if (link.scheme() != scheme || !ok || item < 0)
        return std::nullopt;
    return item;
}

QString timeText(const Attempt &attempt)
{
    // The duration is appended only when secondsSpent can give one; otherwise the line ends after
    // the date and time.
    QString text = QLocale::system().toString(attempt.time.toLocalTime(), QStringLiteral("dd.MM.yyyy HH:mm"));
    if (const std::optional<std::int32_t> seconds = secondsSpent(attempt.began, attempt.time))
        text += QStringLiteral(", ") + spentTimeText(*seconds);
    return text;
}

QString escapedLines(const QStringList &lines)
{
    QStringList escaped;
    for (const QString &line : lines)
        escaped << line.toHtmlEscaped();
    return escaped.join(QStringLiteral("<br>"));
}

// The key in its compact form, or its first answers, and a link to the rest; every answer
// when its list is open.
QString acceptedHtml(const AttemptItem &item, int index, bool open)
{
    if (open)
        return escapedLines(item.accepted)
               + QStringLiteral("<br><a href=\"%1:%2\">свернуть</a>").arg(AcceptedListScheme).arg(index);
    const bool compact = !item.key.isEmpty();
    const QStringList shown = compact ? item.key : item.accepted.first(std::min<qsizetype>(item.accepted.size(), ShownAnswers));
    QString html = escapedLines(shown);
    // A compact key may stand for more answers than its lines show, so the link then counts all of
    // them. Without one, only the answers left out are counted: of 5 accepted answers 3 are shown
    // and the link says 2 more, while 3 or fewer get no link.
    const qsizetype hidden = item.accepted.size() - (compact ? 0 : shown.size());
    if (compact || hidden > 0)
        html += QStringLiteral("<br><a href=\"%1:%2\">%3</a>")
                    .arg(AcceptedListScheme)
                    .arg(index)
                    .arg(compact ? QStringLiteral("все ответы (%1)").arg(item.accepted.size())
                                 : QStringLiteral("и ещё %1").arg(hidden));
    return html;
}

QString resultText(const std::optional<AttemptResult> &result)
{
    if (!result)
        return QStringLiteral("без оценки");
    switch (result->kind) {
    case KindResViewed: return QStringLiteral("просмотрено");
    case KindResInstructionOnly: return QStringLiteral("только инструкция");
    default: {
        // A kind without a mark, or a mark with empty text, reads the same as an attempt with no
        // result.
        const std::optional<ResultMark> mark = common::resultMarkOf(result->kind, result->mark);
        return mark && !mark->text.isEmpty() ? mark->text : QStringLiteral("без оценки");
    }
    }
}

} // namespace

QString attemptListLine(const Attempt &attempt, bool kept)
{
    const QString remark = attempt.remarkOf.isValid() ? QStringLiteral(", пересчитано учителем") : QString();
    return QStringLiteral("%1 — %2%3%4")
        .arg(timeText(attempt), resultText(attempt.result), remark, kept ? QStringLiteral(" (сохранён)") : QString());
}

std::optional<int> acceptedListOfLink(const QUrl &link)
{
    return itemOfLink(link, AcceptedListScheme);
}

std::optional<int> answerToAcceptOfLink(const QUrl &link)
{
    return itemOfLink(link, AnswerToAcceptScheme);
}

QString attemptDetailHtml(const Attempt &attempt, const std::set<int> &openLists)
{
    QString html = QStringLiteral("<p><b>%1</b><br>%2, оценка: %3</p>")
                       .arg(attempt.title.toHtmlEscaped(), timeText(attempt).toHtmlEscaped(),
                            resultText(attempt.result).toHtmlEscaped());
    if (attempt.remarkOf.isValid())
        html += QStringLiteral("<p>Пересчёт учителем попытки от %1: ключ стал принимать ответ, которого в нём не было.</p>")
                    .arg(QLocale::system().toString(attempt.remarkOf.toLocalTime(), QStringLiteral("dd.MM.yyyy HH:mm")));
    // An attempt without items may still hold recorded phrases, so the text points to the list of
    // phrases instead of saying there is nothing to answer.
    if (attempt.items.empty()) {
        html += attempt.takes.empty() ? QStringLiteral("<p>Упражнение без заданий с ответами.</p>")
                                      : QStringLiteral("<p>Записи ученика — в списке фраз ниже.</p>");
        return html;
    }
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                           "<tr><th>№</th><th>Задание</th><th>Ответ ученика</th><th>Принимается</th><th></th></tr>");
    int number = 0;
    for (const AttemptItem &item : attempt.items) {
        // A right answer is only escaped; a wrong one is compared with the accepted answers again
        // to find the letters to mark.
        const QString answer = item.answer.isEmpty()
                                   ? QStringLiteral("<i>нет ответа</i>")
                                   : (item.right ? item.answer.toHtmlEscaped()
                                                 : markedAnswerHtml(item.answer, markAnswer(item.answer, item.accepted)));
        const QString accepted = acceptedHtml(item, number, openLists.count(number) > 0);
        QString verdict = item.right ? QStringLiteral("верно") : QStringLiteral("неверно");
        // A blank answer gets no link, nor does an exercise of a kind whose key cannot take
        // answers.
        if (!item.right && !item.answer.trimmed().isEmpty() && acceptsAnswersIntoItsKey(attempt.kind))
            verdict += QStringLiteral("<br><a href=\"%1:%2\">Засчитать этот ответ</a>").arg(AnswerToAcceptScheme).arg(number);
        // `number` is raised only here, after the links were built from it: the first row shows 1
        // while its links carry 0. The texts go in through one call of arg, so a %2 typed by a
        // pupil is not taken for a placeholder.
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td style=\"color:%5\">%6</td></tr>")
                    .arg(++number)
                    .arg(item.task.toHtmlEscaped(), answer, accepted,
                         item.right ? QStringLiteral("#2E7D32") : QStringLiteral("#C62828"), verdict);
    }
    return html + QStringLiteral("</table>");
}
