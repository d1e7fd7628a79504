#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Rows of a table an author brings from elsewhere: cells copied from a spreadsheet (tabs
// between cells, a line a row) or a CSV file, its separator (";", "," or a tab) and its
// encoding (UTF-8 or code page 1251) found from the bytes. Quoted cells ("…") may hold the
// separator, doubled quotes and line breaks, as spreadsheets write them.
struct ImportedTable {
    std::vector<QStringList> rows;
    QChar separator;
    QString encoding; // as the author is told: «UTF-8», «Windows-1251»
};

ImportedTable importTable(const QByteArray &bytes);
// Text pasted from a spreadsheet: tabs between cells.
ImportedTable importPastedTable(const QString &text);
