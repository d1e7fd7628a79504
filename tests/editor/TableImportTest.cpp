// Tables an author brings from a spreadsheet or a CSV file.

#include "Cp1251.h"
#include "TableImport.h"

#include <gtest/gtest.h>

// Feeds raw bytes to importTable and compares the separator, encoding and cells it reports with a
// table of cases, then checks importPastedTable, which takes already decoded text, on its rows
// alone.
TEST(TableImport, TheSeparatorTheEncodingAndTheQuotesAreFoundFromTheBytes)
{
    struct Row {
        const char *what;
        QByteArray bytes;
        QChar separator;
        const char *encoding;
        // Cells as they come out: enclosing quotes gone, a doubled quote made single, and a line
        // break inside a cell turned into a space.
        std::vector<QStringList> rows;
    };
    // The last case has two commas but one semicolon in each line, so picking the most frequent
    // candidate would split it wrongly.
    const Row rows[] = {
        {"semicolons, as a Russian spreadsheet saves CSV", "cat;кошка\r\ndog;собака\r\n", u';', "UTF-8",
         {{"cat", "кошка"}, {"dog", "собака"}}},
        {"commas, a quoted cell holding one", "\"Hello, Tom.\",\"Привет, Том.\"\nBye.,Пока.\n", u',', "UTF-8",
         {{"Hello, Tom.", "Привет, Том."}, {"Bye.", "Пока."}}},
        {"tabs, blank lines skipped", "one\tодин\n\n\ntwo\tдва", u'\t', "UTF-8", {{"one", "один"}, {"two", "два"}}},
        {"code page 1251", common::toCp1251(QStringLiteral("cat;кошка\ndog;собака\n")).value(), u';', "Windows-1251",
         {{"cat", "кошка"}, {"dog", "собака"}}},
        {"a byte order mark, doubled quotes and a line break in a cell",
         "\xEF\xBB\xBF\"He said \"\"hi\"\"\";\"Он сказал\n«привет»\"\n", u';', "UTF-8",
         {{"He said \"hi\"", "Он сказал «привет»"}}},
        {"commas inside words of a semicolon file", "Hi, Tom.;Привет, Том.\nBye, Ann.;Пока, Аня.\n", u';', "UTF-8",
         {{"Hi, Tom.", "Привет, Том."}, {"Bye, Ann.", "Пока, Аня."}}},
    };
    for (const Row &row : rows) {
        const ImportedTable table = importTable(row.bytes);
        // EXPECT lets the remaining checks and cases run after a mismatch.
        EXPECT_EQ(table.separator, row.separator) << row.what;
        EXPECT_EQ(table.encoding, QString::fromUtf8(row.encoding)) << row.what;
        EXPECT_EQ(table.rows, row.rows) << row.what;
    }
    // The tab wins over the comma, so "b, c" stays one cell.
    EXPECT_EQ(importPastedTable(QStringLiteral("a\tb, c\r\nd\t\"e\"\n")).rows,
              (std::vector<QStringList>{{"a", "b, c"}, {"d", "e"}}));
}
