/*
 * Builds file names in two steps: words are reduced to lowercase Latin letters, digits and single
 * hyphens, then a number is added until the name is free.
 */
#include "FileNames.h"

QString fileNameWords(const QString &words)
{
    QString name;
    for (const QChar c : words.section(u'|', 0, 0).toLower()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            name += c;
        else if (!name.isEmpty() && !name.endsWith(u'-'))
            name += u'-';
        if (name.size() >= 40)
            break;
    }
    // A separator or the cut at 40 can leave a hyphen last: "cat!" has become "cat-" here.
    while (name.endsWith(u'-'))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("file") : name;
}

QString freeFileName(const QDir &folder, const QString &base, const QString &suffix, const std::set<QString> &taken)
{
    QString name = QStringLiteral("%1.%2").arg(base, suffix);
    for (int n = 2; taken.count(name.toCaseFolded()) > 0 || folder.exists(name); ++n)
        name = QStringLiteral("%1-%2.%3").arg(base).arg(n).arg(suffix);
    return name;
}
