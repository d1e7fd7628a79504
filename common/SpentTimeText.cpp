/*
 * Rounds seconds to minutes, then words them by size.
 */
#include "SpentTimeText.h"

QString spentTimeText(qint64 seconds)
{
    const qint64 minutes = (seconds + 30) / 60;
    // Reached below 30 seconds: (29 + 30) / 60 is 0.
    if (minutes < 1)
        return QStringLiteral("меньше минуты");
    if (minutes < 60)
        return QStringLiteral("%1 мин").arg(minutes);
    return QStringLiteral("%1 ч %2 мин").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}
