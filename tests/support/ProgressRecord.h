#pragma once

#include "U_ReportDataType.h"

#include <cstdint>

// A progress record with the result given and every other byte zero.
TRecReport progressRecord(std::uint8_t kind, std::int32_t mark = 0, double dateBegin = 0);
