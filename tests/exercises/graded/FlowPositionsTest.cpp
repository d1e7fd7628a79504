// Where the flow layout puts its boxes: lines filled left to right, a new line where the
// next box would pass the width, each line's boxes centred on one another.

#include "FlowPositions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Positions in the messages of failed checks, readable.
inline void PrintTo(const QPoint &point, std::ostream *out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

namespace {

struct FlowCase {
    const char *what;
    std::vector<QSize> sizes;
    int width;
    std::vector<QPoint> positions;
    int height;
};

// Spacing 10 between boxes of a line, 5 between lines.
const FlowCase FlowCases[] = {
    {"no boxes", {}, 100, {}, 0},
    {"one box", {{40, 20}}, 100, {{0, 0}}, 20},
    {"boxes on one line, the lower ones centred",
     {{30, 20}, {30, 30}, {20, 21}},
     100,
     {{0, 5}, {40, 0}, {80, 4}},
     30},
    {"the last box ends exactly at the width", {{45, 20}, {45, 20}}, 100, {{0, 0}, {55, 0}}, 20},
    {"one pixel more goes to the next line", {{45, 20}, {46, 20}}, 100, {{0, 0}, {0, 25}}, 45},
    {"a new line at each box that does not fit",
     {{60, 20}, {30, 10}, {50, 30}, {40, 20}, {90, 20}},
     100,
     {{0, 0}, {70, 5}, {0, 25}, {60, 30}, {0, 60}},
     80},
    {"a box wider than the width has a line of its own",
     {{20, 20}, {150, 20}, {20, 20}},
     100,
     {{0, 0}, {0, 25}, {0, 50}},
     70},
    {"a first box wider than the width", {{150, 20}, {20, 20}}, 100, {{0, 0}, {0, 25}}, 45},
    {"a width of nothing: every box alone", {{10, 10}, {10, 10}}, 0, {{0, 0}, {0, 15}}, 25},
};

class FlowPositionsTest : public ::testing::TestWithParam<FlowCase> {};

TEST_P(FlowPositionsTest, PlacesEveryBox)
{
    const FlowCase &c = GetParam();
    const FlowPlacement placement = flowPositions(c.sizes, c.width, 10, 5);
    EXPECT_EQ(placement.positions, c.positions) << c.what;
    EXPECT_EQ(placement.height, c.height) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, FlowPositionsTest, ::testing::ValuesIn(FlowCases));

} // namespace
