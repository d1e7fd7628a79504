#include "Today.h"

#include "DayDate.h"

namespace platform {

std::function<QDate()> &todayBackend()
{
    static std::function<QDate()> backend;
    return backend;
}

double todayDayCount()
{
    const auto &backend = todayBackend();
    return dayCountOf(backend ? backend() : QDate::currentDate());
}

} // namespace platform
