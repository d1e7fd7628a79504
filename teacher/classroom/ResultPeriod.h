#pragma once

#include "Expected.h"

#include <QDate>
#include <QString>

// The days whose results a report counts, both ends included; an end left empty leaves
// the period open on that side, and a period with neither counts every result, dated or
// not.
struct ResultPeriod {
    QDate from;
    QDate to;

    bool isWholeTime() const { return from.isNull() && to.isNull(); }
    bool contains(QDate day) const;
};

// A date as the command line writes it, YYYY-MM-DD; the failure, in Russian, names the
// option it was given to.
common::Expected<QDate> periodDateOf(const QString &option, const QString &text);

// Fails, in Russian, for a period that ends before it begins.
common::Expected<ResultPeriod> resultPeriodOf(QDate from, QDate to);
