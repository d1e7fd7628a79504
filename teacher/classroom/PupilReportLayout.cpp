/*
 * Works out where things stand on a page and which rows go on which page, without painting
 * anything. pupilReportLayout divides the page into bands and sets the row height; the layout's
 * methods derive the cells, charts and bars from these. Separately, pupilReportPages lists the
 * report's rows in order and splits them. The two meet in the row's position on its page, which
 * has to stay below the row count the layout was made for.
 */
#include "PupilReportLayout.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace {

constexpr double TitleShare = 0.045;
constexpr double PupilShare = 0.035;
constexpr double LegendShare = 0.045;
// Of the page's width, in the order of PupilReportColumn.
constexpr std::array<double, 6> ColumnShares = {0.07, 0.31, 0.19, 0.08, 0.10, 0.25};
constexpr double ChartShare = 0.62; // of the attempts' cell; the note takes the rest
constexpr double BarShare = 0.7;    // of a bar's slot

using Kind = PupilReportLine::Kind;

// The rows of the report in order, before they are split into pages.
std::vector<PupilReportLine> contentLines(const PupilReport &report)
{
    std::vector<PupilReportLine> lines;
    for (std::size_t s = 0; s < report.sections.size(); ++s) {
        lines.push_back({Kind::Section, s, 0});
        for (std::size_t e = 0; e < report.sections[s].exercises.size(); ++e)
            lines.push_back({Kind::Exercise, s, e});
    }
    // The heading is added even when there is nothing to repeat, and a row always follows it; the
    // page split counts on that.
    lines.push_back({Kind::RepeatHeading, 0, 0});
    if (report.toRepeat.empty())
        lines.push_back({Kind::NothingToRepeat, 0, 0});
    for (std::size_t r = 0; r < report.toRepeat.size(); ++r)
        lines.push_back({Kind::Repeat, r, 0});
    return lines;
}

bool isTableLine(Kind kind)
{
    return kind == Kind::Section || kind == Kind::Exercise;
}

} // namespace

QRectF PupilReportLayout::row(int rowOnPage) const
{
    return {body.left(), body.top() + rowOnPage * rowHeight, body.width(), rowHeight};
}

QRectF PupilReportLayout::cell(int rowOnPage, PupilReportColumn column) const
{
    const auto index = static_cast<std::size_t>(column);
    double left = body.left();
    // The shares add up to 1, so the last column ends at the body's right edge. The mark's cell,
    // for example, starts at 0.07 + 0.31 + 0.19 = 0.57 of the width.
    for (std::size_t c = 0; c < index; ++c)
        left += ColumnShares[c] * body.width();
    return {left, body.top() + rowOnPage * rowHeight, ColumnShares[index] * body.width(), rowHeight};
}

QRectF PupilReportLayout::chart(int rowOnPage) const
{
    const QRectF attempts = cell(rowOnPage, PupilReportColumn::Attempts);
    const double inset = rowHeight * 0.15;
    return {attempts.left() + inset, attempts.top() + inset, attempts.width() * ChartShare - inset,
            attempts.height() - 2 * inset};
}

QRectF PupilReportLayout::chartNote(int rowOnPage) const
{
    const QRectF attempts = cell(rowOnPage, PupilReportColumn::Attempts);
    const QRectF bars = chart(rowOnPage);
    const double left = bars.right() + rowHeight * 0.2;
    return {left, attempts.top(), attempts.right() - left, attempts.height()};
}

QRectF PupilReportLayout::bar(int rowOnPage, int slot, std::int32_t percentage) const
{
    const QRectF frame = chart(rowOnPage);
    const double slotWidth = frame.width() / PupilReportBarsShown;
    // Clamped so that a percentage outside 0 to 100 cannot leave the frame. In a frame 20 high,
    // 40% gives a bar 8 high, standing on the bottom edge.
    const double height = frame.height() * std::clamp(percentage, 0, 100) / 100.0;
    // The bar is centred in its slot, with 0.15 of the slot free on either side. In a frame 100
    // wide a slot is 5, so slot 2 has its bar from 10.75 to 14.25.
    const double left = frame.left() + slot * slotWidth + slotWidth * (1 - BarShare) / 2;
    return {left, frame.bottom() - height, slotWidth * BarShare, height};
}

PupilReportLayout pupilReportLayout(QSizeF page)
{
    PupilReportLayout layout;
    const double width = page.width();
    const double height = page.height();
    layout.title = {0, 0, width, height * TitleShare};
    layout.pupil = {0, layout.title.bottom(), width, height * PupilShare};
    layout.legend = {0, layout.pupil.bottom(), width, height * LegendShare};
    layout.body = {0, layout.legend.bottom() + height * 0.01, width, 0};
    // The rows share what the bands above leave: on a page 1000 high the body starts at 45 + 35 +
    // 45 + 10 = 135, and a row is 865 / 38, about 22.8.
    layout.rowHeight = (height - layout.body.top()) / PupilReportRowsPerPage;
    layout.body.setHeight(layout.rowHeight * PupilReportRowsPerPage);
    return layout;
}

std::vector<PupilReportPage> pupilReportPages(const PupilReport &report, int rowsPerPage)
{
    // A fresh page may have to take the column heading, a section and its first exercise at once,
    // three rows.
    assert(rowsPerPage >= 4);
    const std::vector<PupilReportLine> lines = contentLines(report);
    std::vector<PupilReportPage> pages(1);
    const auto room = [&] { return rowsPerPage - static_cast<int>(pages.back().size()); };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const PupilReportLine &line = lines[i];
        const bool followed = i + 1 < lines.size();
        // A section's row and the list's heading stand with the row after them.
        int needed = 1;
        if ((line.kind == Kind::Section && followed && lines[i + 1].kind == Kind::Exercise) || line.kind == Kind::RepeatHeading)
            needed = 2;
        // The blank row before the list counts towards the room. With two rows left, a section and
        // its first exercise still fit, but the list's heading needs three and moves to a new
        // page.
        const bool gapFirst = line.kind == Kind::RepeatHeading && !pages.back().empty();
        if (room() < needed + (gapFirst ? 1 : 0))
            pages.emplace_back();
        PupilReportPage &page = pages.back();
        // Judged by the page the row really lands on: after a break the list's heading comes first
        // on its page and gets no gap above it.
        if (page.empty() && isTableLine(line.kind))
            page.push_back({Kind::ColumnHeading, 0, 0});
        else if (page.empty() && line.kind == Kind::Repeat)
            page.push_back({Kind::RepeatHeading, 1, 0}); // index 1: the list goes on
        else if (line.kind == Kind::RepeatHeading && !page.empty())
            page.push_back({Kind::Gap, 0, 0});
        page.push_back(line);
    }
    return pages;
}
