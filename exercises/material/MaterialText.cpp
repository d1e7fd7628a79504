/*
 * Turns the raw bytes of a material file into numbered lines, and those into checked rows of
 * columns. decodeMaterialText does the byte work: it cuts the input into lines and decodes each
 * one. readMaterialLines builds on it, dropping blank and comment lines and splitting the rest at
 * tabs. The first problem ends the reading, and the error carries a finished message, so a caller
 * gets either the whole file or one refusal.
 */
#include "MaterialText.h"

#include <QStringDecoder>

namespace {

// Trimming first makes an indented '#' start a comment too.
bool isComment(QStringView line)
{
    const QStringView visible = line.trimmed();
    return visible.startsWith(u'#');
}

// The Russian noun for "columns" in the form its number calls for: 1 and 21 take the first form, 2
// to 4 and 22 the second, 5, 11 and 20 the third.
QString columnsWord(qsizetype count)
{
    const qsizetype lastTwo = count % 100;
    const qsizetype last = count % 10;
    // Tested before the last digit, since 11 to 14 break its rule: 12 ends in 2 but takes the same
    // form as 5.
    if (lastTwo >= 11 && lastTwo <= 14)
        return QStringLiteral("столбцов");
    if (last == 1)
        return QStringLiteral("столбец");
    if (last >= 2 && last <= 4)
        return QStringLiteral("столбца");
    return QStringLiteral("столбцов");
}

QString quotedList(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << QStringLiteral("«%1»").arg(name);
    return quoted.join(QStringLiteral(", "));
}

} // namespace

QString materialLineProblem(const QString &shownName, int line, const QString &what)
{
    return QStringLiteral("Файл «%1», строка %2: %3.").arg(shownName).arg(line).arg(what);
}

// Lines are cut on bytes before decoding, which works because in UTF-8 the bytes of LF and CR
// never occur inside a longer character. Empty input gives an empty list, and a line break at the
// very end starts no further line.
common::Expected<std::vector<MaterialTextLine>> decodeMaterialText(QByteArrayView bytes, const QString &shownName)
{
    using Result = common::Expected<std::vector<MaterialTextLine>>;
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
        // A new stateless decoder for each line reports a character cut off at the line's end as
        // an error there, instead of carrying it into the next line.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(bytes.sliced(start, end - start));
        if (utf8.hasError())
            return Result::failure(materialLineProblem(shownName, number, QStringLiteral("текст не в кодировке UTF-8")));
        lines.push_back({number, std::move(text)});
        // CR LF ends one line, not two.
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++end;
        // After a last line without a break this lands one past the size, which the loop's "less
        // than" test still ends on.
        start = end + 1;
    }
    return lines;
}

common::Expected<std::vector<MaterialLine>> readMaterialLines(QByteArrayView bytes, const QString &shownName,
                                                                const QStringList &columnNames, int minimumColumns)
{
    using Result = common::Expected<std::vector<MaterialLine>>;
    auto text = decodeMaterialText(bytes, shownName);
    if (!text)
        return Result::failure(text.error());
    std::vector<MaterialLine> items;
    for (const MaterialTextLine &line : text.value()) {
        if (line.text.trimmed().isEmpty() || isComment(line.text))
            continue;
        // The line is split untrimmed, because a tab at its start means an empty first column;
        // trimming the line first would shift the other columns left.
        QStringList columns = line.text.split(u'\t');
        for (QString &column : columns)
            column = column.trimmed();
        // Tabs left at the end of a line (an editor's habit) add no columns.
        while (columns.size() > minimumColumns && columns.last().isEmpty())
            columns.removeLast();

        // With a minimum of 2, "a, b" followed by two tabs has come down from four columns to 2
        // here, while "a" and one tab keeps its empty second column and is refused below as empty,
        // not as missing.
        const auto count = columns.size();
        if (count < minimumColumns || count > columnNames.size()) {
            const QString expected = minimumColumns == columnNames.size()
                                         ? QStringLiteral("нужно %1 %2 через табуляцию")
                                               .arg(minimumColumns)
                                               .arg(columnsWord(minimumColumns))
                                         : QStringLiteral("нужно от %1 до %2 столбцов через табуляцию")
                                               .arg(minimumColumns)
                                               .arg(columnNames.size());
            return Result::failure(materialLineProblem(
                shownName, line.number,
                QStringLiteral("%1 (%2), а в строке %3 %4")
                    .arg(expected, quotedList(columnNames))
                    .arg(count)
                    .arg(columnsWord(count))));
        }
        // Only required columns must be filled. An empty optional column before a filled one stays
        // as an empty string, so later columns keep their places.
        for (int i = 0; i < minimumColumns; ++i) {
            if (columns[i].isEmpty())
                return Result::failure(materialLineProblem(shownName, line.number,
                                                           QStringLiteral("столбец «%1» пуст").arg(columnNames[i])));
        }
        items.push_back({line.number, std::move(columns)});
    }
    return items;
}
