#pragma once

#include <QLocale>
#include <QString>

namespace common {

// A result's date as the shell and the teacher's viewer show it after a label:
// " dddd, d mmmm, yyyy год.", the names in the locale's language. Empty for a day count
// that is no date.
QString resultDateText(double dayCount, const QLocale &locale);

} // namespace common
