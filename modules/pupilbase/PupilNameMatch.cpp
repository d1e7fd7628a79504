#include "PupilNameMatch.h"

namespace {

bool isSpace(QChar c)
{
    // A space or a no-break space; a tab or a line break is not tidied away but refused.
    return c.category() == QChar::Separator_Space;
}

} // namespace

QString tidiedPupilName(const QString &typed)
{
    QString tidied;
    tidied.reserve(typed.size());
    bool gap = false;
    for (const QChar c : typed.trimmed()) {
        if (isSpace(c)) {
            gap = true;
            continue;
        }
        if (gap && !tidied.isEmpty())
            tidied += u' ';
        gap = false;
        tidied += c;
    }
    return tidied;
}

QString comparablePupilName(const QString &name)
{
    return tidiedPupilName(name).toCaseFolded().replace(u'ё', u'е');
}
