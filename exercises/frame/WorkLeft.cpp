/*
 * Builds the sentence, picking the noun form from the last two digits of the count.
 */
#include "WorkLeft.h"

QString workLeftText(const QString &verb, int count, const std::array<QString, 3> &forms)
{
    if (count <= 0)
        return {};
    const int lastTwo = count % 100;
    const int last = count % 10;
    // 21 takes forms[0] and 22 takes forms[1], but 11 to 14 take forms[2], as do 5 and 10.
    const QString &noun = last == 1 && lastTwo != 11                                  ? forms[0]
                          : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? forms[1]
                                                                                     : forms[2];
    return QStringLiteral("Осталось %1 %2 %3.").arg(verb).arg(count).arg(noun);
}
