#pragma once

#include "U_ReportDataType.h"

#include <cstdint>

// A progress record as the shell hands it to a module: every byte `fill`, so that a byte the
// module should not touch shows when it does, but the pupil's two file names empty.
TRecReport reportFilledWith(std::uint8_t fill);

// A progress record with every byte zero.
TRecReport emptyReport();
