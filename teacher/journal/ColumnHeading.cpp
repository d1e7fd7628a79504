/*
 * Tries ever shorter headings, from the whole title through its first words to the first letters
 * of its first word, and falls back to the bare number.
 */
#include "ColumnHeading.h"

#include <QStringList>

QString fittedHeading(int number, const QString &title, int width, const std::function<int(const QString &)> &measure)
{
    const QString lead = QString::number(number) + QStringLiteral(". ");
    const QString whole = lead + title.simplified();
    if (measure(whole) <= width)
        return whole;
    const auto shortened = [&](const QString &start) { return lead + start + u'…'; };

    const QStringList words = title.simplified().split(u' ', Qt::SkipEmptyParts);
    QString fitting;
    // Words are added until the heading is too wide, and the last one that fitted is kept. The
    // full count is left out because the whole title has already failed.
    for (qsizetype count = 1; count < words.size(); ++count) {
        const QString start = words.mid(0, count).join(u' ');
        if (measure(shortened(start)) > width)
            break;
        fitting = shortened(start);
    }
    if (!fitting.isEmpty())
        return fitting;

    const QString first = words.isEmpty() ? QString() : words.first();
    for (qsizetype letters = first.size() - 1; letters >= 1; --letters) {
        if (measure(shortened(first.left(letters))) <= width)
            return shortened(first.left(letters));
    }
    return QString::number(number);
}
