/*
 * Replaces CR LF before lone CR, so no pair becomes two breaks.
 */
#include "LineBreaks.h"

namespace common {

QString withQtLineBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace common
