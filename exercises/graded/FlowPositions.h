#pragma once

#include <QPoint>
#include <QSize>

#include <vector>

// Where boxes of the given sizes go when they are set one after another like words of a
// text: left to right, a new line where the next box would pass `width`, the boxes of a
// line aligned on their centres. A box wider than `width` has a line of its own.
struct FlowPlacement {
    std::vector<QPoint> positions; // the top left corner of each box
    int height = 0;                // of all the lines together
};

FlowPlacement flowPositions(const std::vector<QSize> &sizes, int width, int spacing, int lineSpacing);
