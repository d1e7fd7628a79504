#pragma once

#include "SectionState.h"
#include "U_ReportDataType.h"

#include <QLocale>
#include <QString>

#include <cstdint>

// The texts in which the teacher's viewer shows a pupil's results. Its contract keeps them
// as they always were («Просмотренно», «Выполненно 85%»); the journal and the reports
// write their own below.

// The result column of the exercise grid; empty for an exercise never done and for a
// result kind the course does not define.
QString gridResultText(std::uint8_t kindRes, std::int32_t markRes);

// The detail line of an exercise: one or two lines, the second after a carriage return.
// Empty for a result kind the course does not define.
QString detailResultText(const TRecReport &record, const QLocale &locale);

// A result as the journal and the reports write it: «Просмотрено», «Выполнено 85%», «Не
// выполнено 40%», «Зачет», «Незачет», «Только инструкция»; empty for an exercise never done
// and for a result kind the course does not define.
QString reportResultText(std::uint8_t kindRes, std::int32_t markRes);

// A section as the reports write it: «Выполнено 85%», «Выполнено» when nothing in it was
// graded, «Сделано 2 из 5» (passed or viewed) while it is not completed.
QString reportSectionText(const SectionState &state);
