/*
 * Builds a folder name from a pupil's key, one character at a time: ASCII letters, digits and '-'
 * stay, Russian letters are spelled in Latin, and other characters become a single '_' between the
 * parts. The result is then cut to length, trimmed at its end and given a prefix if it could not
 * stand alone.
 */
#include "PupilFolderName.h"

#include <QHash>

namespace {

constexpr qsizetype LongestName = 48;

QString latinOf(QChar letter)
{
    static const QHash<QChar, QString> table = [] {
        const char16_t russian[] = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
        const char *latin[] = {"a", "b", "v", "g", "d", "e", "e", "zh", "z", "i", "y", "k", "l", "m", "n", "o", "p",
                               "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "", "y", "", "e", "yu", "ya"};
        QHash<QChar, QString> letters;
        // Bounded by the Latin list, since the Russian literal also holds a terminating zero.
        for (std::size_t i = 0; i < std::size(latin); ++i)
            letters.insert(QChar(russian[i]), QString::fromLatin1(latin[i]));
        return letters;
    }();
    const auto it = table.constFind(letter.toLower());
    if (it == table.constEnd())
        return {};
    // Only the first letter is raised, so «Щ» gives "Shch". The hard and soft signs map to empty
    // text, which has no first letter to take.
    if (letter.isUpper() && !it->isEmpty())
        return it->at(0).toUpper() + it->mid(1);
    return *it;
}

} // namespace

QString pupilFolderName(const QString &key)
{
    QString name;
    bool gap = false;
    for (const QChar c : key) {
        QString piece;
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-')
            piece = c;
        else
            piece = latinOf(c);
        const bool silentLetter = c.toLower() == u'ъ' || c.toLower() == u'ь';
        // Skipped without marking a gap, so «Ильин» becomes "Ilin" and not "Il_in".
        if (silentLetter)
            continue;
        if (piece.isEmpty()) {
            // A gap counts only once the name has begun, and is written only before the next
            // usable piece. Leading characters therefore leave no '_', and a run of them leaves
            // just one.
            gap = gap || !name.isEmpty();
            continue;
        }
        if (gap)
            name += u'_';
        gap = false;
        name += piece;
    }
    name.truncate(LongestName);
    // Runs after the cut, which may itself have left a separator at the end.
    while (name.endsWith(u'_') || name.endsWith(u'-'))
        name.chop(1);
    // A leading dash could be taken for an option by command-line tools: "-7" becomes "Pupil-7".
    return name.isEmpty() || name.startsWith(u'-') ? QStringLiteral("Pupil") + name : name;
}
