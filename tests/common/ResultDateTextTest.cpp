#include "ResultDateText.h"

#include "DayDate.h"

#include <gtest/gtest.h>

#include <limits>

using common::resultDateText;

namespace {

const QLocale russian(QLocale::Russian, QLocale::Russia);
const double tuesday5March2024 = dayCountOf(QDate(2024, 3, 5));

TEST(ResultDateText, DayAndMonthInTheLocalesNames)
{
    struct Case {
        double dayCount;
        QLocale locale;
        QString text;
    };
    const Case cases[] = {
        {tuesday5March2024, russian, QStringLiteral(" вторник, 5 марта, 2024 год.")},
        // The time of day does not move the date.
        {tuesday5March2024 + 0.99, russian, QStringLiteral(" вторник, 5 марта, 2024 год.")},
        {dayCountOf(QDate(2023, 12, 31)), russian, QStringLiteral(" воскресенье, 31 декабря, 2023 год.")},
        // Day 0 of the count, the date of a record whose date was never written.
        {0, russian, QStringLiteral(" суббота, 30 декабря, 1899 год.")},
        // Another locale names the day and month its own way; the rest is copied.
        {tuesday5March2024, QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral(" Tuesday, 5 March, 2024 год.")},
        // A day count that is no date.
        {std::numeric_limits<double>::quiet_NaN(), russian, QString()},
        {std::numeric_limits<double>::infinity(), russian, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "day count " << c.dayCount);
        EXPECT_EQ(resultDateText(c.dayCount, c.locale), c.text);
    }
}

} // namespace
