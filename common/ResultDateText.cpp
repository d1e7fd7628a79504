#include "ResultDateText.h"

#include "DayDate.h"

namespace common {

QString resultDateText(double dayCount, const QLocale &locale)
{
    const QDate date = dateOfDayCount(dayCount);
    if (!date.isValid())
        return {};
    // The quotes keep the word from being read as format letters.
    return locale.toString(date, QStringLiteral(" dddd, d MMMM, yyyy 'год.'"));
}

} // namespace common
