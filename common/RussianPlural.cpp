/*
 * Picks a noun form by the count's last two digits, sign dropped.
 */
#include "RussianPlural.h"

QString russianPlural(qint64 count, const QString &one, const QString &few, const QString &many)
{
    const qint64 lastTwo = (count < 0 ? -count : count) % 100;
    const qint64 last = lastTwo % 10;
    // Goes first: 11 would otherwise pass as 1.
    if (lastTwo >= 11 && lastTwo <= 14)
        return many;
    if (last == 1)
        return one;
    if (last >= 2 && last <= 4)
        return few;
    return many;
}
