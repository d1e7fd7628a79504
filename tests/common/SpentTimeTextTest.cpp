/*
 * Checks spentTimeText at the edges of its rounding to whole minutes, where a half goes up.
 */
#include "SpentTimeText.h"

#include <gtest/gtest.h>

TEST(SpentTimeText, MinutesRoundedAndHoursWithTheirMinutes)
{
    // 3569 s is 59.48 minutes and stays 59; 3570 s is 59.5, rounds to 60 and turns into an hour.
    const struct {
        qint64 seconds;
        const char *text;
    } rows[] = {{0, "меньше минуты"}, {29, "меньше минуты"}, {30, "1 мин"},       {89, "1 мин"},
                {90, "2 мин"},        {3569, "59 мин"},      {3570, "1 ч 00 мин"}, {3900, "1 ч 05 мин"},
                {36000, "10 ч 00 мин"}};
    for (const auto &row : rows)
        EXPECT_EQ(spentTimeText(row.seconds), QString::fromUtf8(row.text)) << row.seconds;
}
