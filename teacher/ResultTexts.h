#pragma once

#include "U_ReportDataType.h"

#include <QLocale>
#include <QString>

#include <cstdint>

// The texts in which the teacher's viewer shows a pupil's results.

// The result column of the exercise grid; empty for an exercise never done and for a
// result kind the course does not define.
QString gridResultText(std::uint8_t kindRes, std::int32_t markRes);

// The detail line of an exercise: one or two lines, the second after a carriage return.
// Empty for a result kind the course does not define.
QString detailResultText(const TRecReport &record, const QLocale &locale);
