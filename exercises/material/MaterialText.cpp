/*
 * Cuts the bytes of a material file into numbered lines, and these into checked columns.
 * decodeMaterialText keeps blank lines and comments, so that the numbers match what an author sees
 * in an editor; readMaterialLines drops them, splits the rest at tabs and checks first the number
 * of columns, then the required ones for emptiness, then what each column holds. Faults go into
 * the caller's list, and reading goes on with the next line.
 */
#include "MaterialText.h"

#include "MaterialFormat.h"
#include "RussianPlural.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

QString columnsWord(qsizetype count)
{
    return russianPlural(count, QStringLiteral("столбец"), QStringLiteral("столбца"), QStringLiteral("столбцов"));
}

QString quotedList(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << QStringLiteral("«%1»").arg(name);
    return quoted.join(QStringLiteral(", "));
}

// Digits, apostrophes and hyphens belong to neither script, so they never make a word Cyrillic or
// Latin.
bool isCyrillic(QChar c)
{
    return c.script() == QChar::Script_Cyrillic;
}

bool isLatin(QChar c)
{
    return c.script() == QChar::Script_Latin;
}

// Why a line with the wrong number of columns has it, where that can be seen: columns
// separated by spaces instead of a tab.
QString spacesForTabs(const QString &text)
{
    // One space is ordinary between words and tells nothing; only two or more between visible
    // characters, in a line without a tab, hint at columns lined up by hand.
    static const QRegularExpression wideGap(QStringLiteral("\\S {2,}\\S"));
    if (!text.contains(u'\t') && text.contains(wideGap))
        return QStringLiteral("; похоже, столбцы разделены пробелами, а нужна табуляция");
    return {};
}

// What is wrong with the text of one column that has the right place, or nothing.
QString columnProblem(const MaterialColumn &column, const QString &text)
{
    // The closing word boundary keeps "cat.wave" from being taken for a sound file.
    static const QRegularExpression fileName(QStringLiteral("\\S+\\.(?:wav|bmp|png|jpe?g)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    // An empty sound passes, since a phrase or a word may have none; "cat.mp3" does not.
    if (column.holds == ColumnHolds::Sound && !text.isEmpty() && !text.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive))
        return QStringLiteral("звук «%1» должен быть файлом .wav").arg(text);
    const bool holdsWords = column.holds != ColumnHolds::Sound && column.holds != ColumnHolds::Picture
                            && column.holds != ColumnHolds::Mark;
    if (holdsWords) {
        // Comes before the alphabet check, so "cat кошка cat.wav" in an English column is told by
        // its file name and not by its Russian word.
        if (const auto named = fileName.match(text); named.hasMatch())
            return QStringLiteral("в столбце «%1» стоит имя файла «%2»: столбцы разделяются табуляцией, а не пробелами")
                .arg(column.name, named.captured());
    }
    if (column.holds == ColumnHolds::English) {
        // Fully Russian words are collected to the end of the text, while a word of mixed letters
        // returns at once, so the mixed word is told even when a Russian one stands before it. An
        // English "cat" typed with a Cyrillic "с" looks right on the screen, which is why that
        // message lists the letters.
        QStringList russianWords;
        for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
            const bool cyrillic = std::any_of(word.begin(), word.end(), isCyrillic);
            if (!cyrillic)
                continue;
            if (std::any_of(word.begin(), word.end(), isLatin)) {
                QStringList letters;
                for (const QChar c : word) {
                    if (isCyrillic(c) && !letters.contains(QString(c)))
                        letters << QString(c);
                }
                return QStringLiteral("в английском слове «%1» русские буквы %2").arg(word, quotedList(letters));
            }
            russianWords << word;
        }
        if (!russianWords.isEmpty())
            return QStringLiteral("в столбце «%1» русские слова «%2»: если это другой столбец, отделите его табуляцией")
                .arg(column.name, russianWords.join(u' '));
    }
    if (column.holds == ColumnHolds::Transcription) {
        const bool bracketed = (text.startsWith(u'[') && text.endsWith(u']')) || (text.startsWith(u'/') && text.endsWith(u'/'));
        // A lone "/" both starts and ends with a slash; the length test leaves it out, as there is
        // no inner text to suggest. "[kæt]" has 5 characters, so the 3 from index 1 give "kæt".
        if (bracketed && text.size() > 2)
            return QStringLiteral("транскрипция пишется без скобок: «%1», а не «%2»").arg(text.mid(1, text.size() - 2), text);
    }
    return {};
}

} // namespace

QString materialLineProblem(const QString &shownName, int line, const QString &what)
{
    return QStringLiteral("Файл «%1», строка %2: %3.").arg(shownName).arg(line).arg(what);
}

bool isMaterialComment(QStringView line)
{
    return line.trimmed().startsWith(u'#');
}

std::vector<MaterialTextLine> decodeMaterialText(QByteArrayView bytes, const QString &shownName, MaterialFaults &faults)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    std::vector<MaterialTextLine> lines;
    int number = 0;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        ++number;
        // A new decoder for each line keeps an error on its own line, and Stateless makes a
        // sequence cut short at the line's end an error instead of holding it for a next call.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(bytes.sliced(start, end - start));
        // decode() does its work when the result is turned into a QString, so the error can be
        // asked for only after that.
        const bool undecodable = utf8.hasError();
        if (undecodable)
            faults.atLine(shownName, number, QStringLiteral("текст не в кодировке UTF-8"));
        lines.push_back({number, std::move(text), undecodable});
        // CR LF ends one line, not two.
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

common::Expected<std::vector<MaterialTextLine>> decodeMaterialText(QByteArrayView bytes, const QString &shownName)
{
    MaterialFaults faults;
    // The argument is evaluated before firstOr looks at the list, so the faults are in it by then.
    return faults.firstOr(decodeMaterialText(bytes, shownName, faults));
}

std::vector<MaterialLine> readMaterialLines(QByteArrayView bytes, const QString &shownName,
                                            const MaterialFormat &format, MaterialFaults &faults)
{
    const QStringList columnNames = format.columnNames();
    const int minimumColumns = format.requiredColumns();
    std::vector<MaterialLine> items;
    for (const MaterialTextLine &line : decodeMaterialText(bytes, shownName, faults)) {
        if (line.text.trimmed().isEmpty() || isMaterialComment(line.text))
            continue;
        QStringList columns = line.text.split(u'\t');
        // Trimming first lets a column of spaces count as empty. The empty ones at the end are
        // then cut only down to the required number: a phrase line of "cat" and three tabs keeps
        // two columns, and is told as lacking its translation by name.
        for (QString &column : columns)
            column = column.trimmed();
        // Tabs left at the end of a line (an editor's habit) add no columns.
        while (columns.size() > minimumColumns && columns.last().isEmpty())
            columns.removeLast();
        // The item joins the result even when it is faulty, so a caller has to look at the flag
        // before using its columns.
        MaterialLine item{line.number, columns, line.undecodable};
        const auto refuse = [&](int column, const QString &what) {
            faults.atLine(shownName, line.number, column, what);
            item.faulty = true;
        };

        const auto count = columns.size();
        if (item.faulty) {
            // Told already: not UTF-8.
        } else if (count < minimumColumns || count > columnNames.size()) {
            const QString expected = minimumColumns == columnNames.size()
                                         ? QStringLiteral("нужно %1 %2 через табуляцию")
                                               .arg(minimumColumns)
                                               .arg(columnsWord(minimumColumns))
                                         : QStringLiteral("нужно от %1 до %2 столбцов через табуляцию")
                                               .arg(minimumColumns)
                                               .arg(columnNames.size());
            refuse(-1, QStringLiteral("%1 (%2), а в строке %3 %4%5")
                           .arg(expected, quotedList(columnNames))
                           .arg(count)
                           .arg(columnsWord(count))
                           .arg(spacesForTabs(line.text)));
        } else {
            for (int i = 0; i < minimumColumns; ++i) {
                if (columns[i].isEmpty())
                    refuse(i, QStringLiteral("столбец «%1» пуст").arg(columnNames[i]));
            }
            // The count is within the format's columns here, so the index is valid. An empty text
            // has no problem of its own, so a column told as empty above is not told twice.
            for (int i = 0; i < count; ++i) {
                const QString problem = columnProblem(format.columns[static_cast<std::size_t>(i)], columns[i]);
                if (!problem.isEmpty())
                    faults.atLine(shownName, line.number, i, problem);
            }
        }
        items.push_back(std::move(item));
    }
    return items;
}
