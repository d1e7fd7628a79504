/*
 * Breaks boxes into lines from left to right in a single pass, then centres each box vertically in
 * its line.
 */
#include "FlowPositions.h"

#include <algorithm>

FlowPlacement flowPositions(const std::vector<QSize> &sizes, int width, int spacing, int lineSpacing)
{
    FlowPlacement placement;
    placement.positions.resize(sizes.size());
    std::size_t lineStart = 0;
    int top = 0;
    while (lineStart < sizes.size()) {
        // As many boxes as fit, and always at least one.
        std::size_t lineEnd = lineStart + 1;
        int used = sizes[lineStart].width();
        // Widths 40, 50 and 30 with spacing 6 in a width of 100: 40 + 6 + 50 = 96 fits, and 30
        // more does not, so it starts the next line.
        while (lineEnd < sizes.size() && used + spacing + sizes[lineEnd].width() <= width) {
            used += spacing + sizes[lineEnd].width();
            ++lineEnd;
        }
        int lineHeight = 0;
        for (std::size_t i = lineStart; i < lineEnd; ++i)
            lineHeight = std::max(lineHeight, sizes[i].height());
        int left = 0;
        for (std::size_t i = lineStart; i < lineEnd; ++i) {
            placement.positions[i] = QPoint(left, top + (lineHeight - sizes[i].height()) / 2);
            left += sizes[i].width() + spacing;
        }
        top += lineHeight + lineSpacing;
        lineStart = lineEnd;
    }
    // The loop adds a line spacing after the last line too, which is taken off again.
    placement.height = sizes.empty() ? 0 : top - lineSpacing;
    return placement;
}
