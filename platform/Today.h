#pragma once

#include <QDate>

#include <functional>

namespace platform {

// Today's local date as a whole day count (days since 30 December 1899, no time of day).
double todayDayCount();

// Tests install a function that gives "today".
std::function<QDate()> &todayBackend();

} // namespace platform
