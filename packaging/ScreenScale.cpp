/*
 * Turns a screen size into a scale factor for the course's windows.
 */
#include "ScreenScale.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr QSize CourseSize(800, 600);
constexpr double Step = 0.25;

} // namespace

double courseScaleFor(QSize screen)
{
    // 1366x768 gives 1.7075 and 1.28; the smaller, floored to quarters, is 1.25.
    const double fits = std::min(double(screen.width()) / CourseSize.width(), double(screen.height()) / CourseSize.height());
    return std::max(1.0, std::floor(fits / Step) * Step);
}
