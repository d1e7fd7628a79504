/*
 * Checks the conversion between a QDate and a day count in both directions, with a fraction for
 * the time of day and with values that are no date.
 */
#include "DayDate.h"

#include <gtest/gtest.h>

TEST(DayDate, CountsDaysSince30December1899)
{
    struct Case {
        QDate date;
        double dayCount;
    };
    // 1900 had no 29 February, so 1 March is day 61: 1 January is day 2, plus 31 and 28 days.
    const Case cases[] = {
        {QDate(1899, 12, 30), 0},
        {QDate(1899, 12, 31), 1},
        {QDate(1899, 12, 29), -1},
        {QDate(1900, 3, 1), 61},
        {QDate(2000, 1, 1), 36526},
        {QDate(2026, 12, 14), 46370},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(dayCountOf(c.date), c.dayCount) << qPrintable(c.date.toString(Qt::ISODate));
        EXPECT_EQ(dateOfDayCount(c.dayCount), c.date) << c.dayCount;
    }
}

TEST(DayDate, TimeOfDayDoesNotChangeTheDay)
{
    EXPECT_EQ(dateOfDayCount(36526.75), QDate(2000, 1, 1));
}

TEST(DayDate, ValuesNoCalendarHoldsGiveNoDate)
{
    EXPECT_FALSE(dateOfDayCount(std::nan("")).isValid());
    EXPECT_FALSE(dateOfDayCount(1e300).isValid());
}
