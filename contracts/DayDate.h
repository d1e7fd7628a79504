#pragma once

#include <QDate>

#include <cmath>

// Dates cross the module boundaries as days since 30 December 1899 in a double;
// the whole part is the day, the fraction the time of day.
inline constexpr qint64 DayCountEpochJulianDay = 2415019; // 30 December 1899

inline double dayCountOf(QDate date)
{
    return static_cast<double>(date.toJulianDay() - DayCountEpochJulianDay);
}

inline QDate dateOfDayCount(double dayCount)
{
    if (!std::isfinite(dayCount) || std::fabs(dayCount) > 1e8)
        return {};
    return QDate::fromJulianDay(static_cast<qint64>(std::trunc(dayCount)) + DayCountEpochJulianDay);
}
