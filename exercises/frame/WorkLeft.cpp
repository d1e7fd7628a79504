/*
 * Picks the noun form with russianPlural, and gives an empty string for zero or less.
 */
#include "WorkLeft.h"

#include "RussianPlural.h"

QString workLeftText(const QString &verb, int count, const std::array<QString, 3> &forms)
{
    if (count <= 0)
        return {};
    return QStringLiteral("Осталось %1 %2 %3.").arg(verb).arg(count).arg(russianPlural(count, forms[0], forms[1], forms[2]));
}
