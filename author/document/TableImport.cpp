/*
 * Turns bytes or pasted text into rows of trimmed cells. A file is first decoded, then split once
 * by each candidate separator to choose the best, then split for the result. Pasted text skips
 * both guesses and is split by tabs.
 */
#include "TableImport.h"

#include "Cp1251.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

std::vector<QStringList> splitRows(const QString &text, QChar separator)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    bool cellStarted = false;
    const auto endCell = [&] {
        row << cell.trimmed();
        cell.clear();
        cellStarted = false;
    };
    const auto endRow = [&] {
        endCell();
        // Rows whose cells are all empty are dropped, so blank lines neither become items nor
        // count in the choice of separator.
        if (std::any_of(row.begin(), row.end(), [](const QString &c) { return !c.isEmpty(); }))
            rows.push_back(row);
        row.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Two quotes inside a quoted cell stand for one, and the second is skipped so that it
            // does not close the cell.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c == u'\n' || c == u'\r' ? u' ' : c;
            }
            continue;
        }
        // A quote opens a quoted cell only before other text; spaces ahead of it do not count. In
        // 5" it is an ordinary character.
        if (c == u'"' && !cellStarted) {
            quoted = true;
            cellStarted = true;
        } else if (c == separator) {
            endCell();
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            endRow();
        } else {
            cell += c;
            cellStarted = cellStarted || !c.isSpace();
        }
    }
    // The last row may have no line break after it.
    if (!cell.isEmpty() || !row.isEmpty())
        endRow();
    return rows;
}

// The separator that splits the most lines into as many cells as the first, more than one;
// of those that split them equally well, a tab before a semicolon before a comma, which
// the words themselves hold most often.
QChar likelySeparator(const QString &text)
{
    const std::array<QChar, 3> candidates{u'\t', u';', u','};
    QChar best = u'\t';
    int bestScore = -1;
    for (std::size_t priority = 0; priority < candidates.size(); ++priority) {
        const QChar separator = candidates[priority];
        const auto rows = splitRows(text, separator);
        if (rows.empty())
            continue;
        const qsizetype cells = rows.front().size();
        const auto alike = std::count_if(rows.begin(), rows.end(), [&](const QStringList &row) { return row.size() == cells; });
        // One more matching row adds 4, more than the largest priority of 2, so priority settles
        // only ties: ten matching rows score 40 for a tab, 39 for a semicolon, 38 for a comma.
        // Text that no candidate splits keeps the tab.
        const int score = cells > 1 ? static_cast<int>(alike) * 4 - static_cast<int>(priority) : -1;
        if (score > bestScore) {
            best = separator;
            bestScore = score;
        }
    }
    return best;
}

} // namespace

ImportedTable importTable(const QByteArray &bytes)
{
    ImportedTable table;
    QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(body);
    table.encoding = QStringLiteral("UTF-8");
    // Bytes that are not valid UTF-8 are decoded again from the start as code page 1251.
    if (utf8.hasError()) {
        text = common::fromCp1251(body);
        table.encoding = QStringLiteral("Windows-1251");
    }
    table.separator = likelySeparator(text);
    table.rows = splitRows(text, table.separator);
    return table;
}

ImportedTable importPastedTable(const QString &text)
{
    return {splitRows(text, u'\t'), u'\t', QStringLiteral("UTF-8")};
}
