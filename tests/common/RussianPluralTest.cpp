/*
 * Checks russianPlural on a table of counts, each paired with the one of the three noun forms it
 * must pick.
 */
#include "RussianPlural.h"

#include <gtest/gtest.h>

TEST(RussianPlural, TheNounTakesItsFormFromTheNumbersLastDigits)
{
    // 11, 12, 14, 111 and 112 take the third form although they end in 1, 2 or 4.
    const struct {
        qint64 count;
        const char *form;
    } rows[] = {{0, "слов"},   {1, "слово"}, {2, "слова"},  {4, "слова"},  {5, "слов"},   {11, "слов"},
                {12, "слов"},  {14, "слов"}, {21, "слово"}, {22, "слова"}, {25, "слов"},  {101, "слово"},
                {111, "слов"}, {112, "слов"}, {1002, "слова"}};
    for (const auto &row : rows)
        EXPECT_EQ(russianPlural(row.count, QStringLiteral("слово"), QStringLiteral("слова"), QStringLiteral("слов")),
                  QString::fromUtf8(row.form))
            << row.count;
}
