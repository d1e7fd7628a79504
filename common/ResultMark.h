#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// How the course marks a result, wherever it is shown: a short text and the mark picture
// (a course path). Empty for a result kind the course does not define (6 and up).
struct ResultMark {
    QString text;
    QString picture;
};

namespace common {

std::optional<ResultMark> resultMarkOf(std::uint8_t kindRes, std::int32_t markRes);

// The school mark of a passed percentage, as the mark pictures show it: 5 from 90 %, 4 from
// 80 %, 3 below (a failed percentage is a 2).
int schoolMarkOfPassedPercentage(std::int32_t percentage);

} // namespace common
