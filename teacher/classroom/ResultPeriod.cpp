/*
 * Tests days against a period, and checks the parts a period is made of: one date's text first,
 * then the order of the two ends.
 */
#include "ResultPeriod.h"

#include <QRegularExpression>

bool ResultPeriod::contains(QDate day) const
{
    if (isWholeTime())
        return true;
    // A null QDate compares as earlier than every valid one, so without this test an undated
    // result would pass a period that has only an end.
    if (!day.isValid())
        return false;
    return (from.isNull() || day >= from) && (to.isNull() || day <= to);
}

common::Expected<QDate> periodDateOf(const QString &option, const QString &text)
{
    // QDate::fromString alone would take "2026-9-1" as well.
    static const QRegularExpression written(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // The pattern settles the shape and fromString the calendar: 2026-02-30 matches but gives an
    // invalid date.
    const QDate date = written.match(text).hasMatch() ? QDate::fromString(text, QStringLiteral("yyyy-MM-dd")) : QDate();
    if (!date.isValid())
        return common::Expected<QDate>::failure(
            QStringLiteral("После %1 нужна дата в виде ГГГГ-ММ-ДД (например 2026-09-01), а не «%2».").arg(option, text));
    return date;
}

common::Expected<ResultPeriod> resultPeriodOf(QDate from, QDate to)
{
    // Equal ends pass as a period of one day; an open end is not compared.
    if (from.isValid() && to.isValid() && from > to)
        return common::Expected<ResultPeriod>::failure(
            QStringLiteral("Начало периода (%1) позже его конца (%2).")
                .arg(from.toString(QStringLiteral("dd.MM.yyyy")), to.toString(QStringLiteral("dd.MM.yyyy"))));
    return ResultPeriod{from, to};
}
