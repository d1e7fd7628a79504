/*
 * Turns the current date into a day count, taking it from an installed function before the clock.
 */
#include "Today.h"

#include "BackendSlot.h"
#include "DayDate.h"

namespace platform {

std::function<QDate()> &todayBackend()
{
    return backendSlot<struct TodayService, QDate()>();
}

double todayDayCount()
{
    const auto &backend = todayBackend();
    return dayCountOf(backend ? backend() : QDate::currentDate());
}

} // namespace platform
