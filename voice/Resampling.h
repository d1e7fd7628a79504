#pragma once

#include "SpokenTake.h"

#include <cstdint>
#include <vector>

// The take's samples at `rate`, resampled with libsoxr when the take has another rate.
std::vector<std::int16_t> samplesAtRate(const SpokenTake &take, int rate);
