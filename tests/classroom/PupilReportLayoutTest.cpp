/*
 * Checks the split of a report into pages and the geometry of a page as plain calculations, with
 * nothing drawn. The first test builds reports of given sizes and compares whole pages line by
 * line. The second computes the rectangles for one page size and checks how they fit into each
 * other, allowing 0.01 for rounding.
 */
#include "PupilReportLayout.h"

#include <gtest/gtest.h>

namespace {

using Kind = PupilReportLine::Kind;
using Line = PupilReportLine;

// A report of sections with the given numbers of exercises listed, and entries to repeat.
PupilReport reportOfSizes(const std::vector<std::size_t> &exercisesListed, std::size_t toRepeat)
{
    // Only the counts matter to the split, so the entries stay default. A section with no
    // exercises listed stands for one not begun.
    PupilReport report;
    for (std::size_t exercises : exercisesListed) {
        PupilReportSection section;
        section.exercises.resize(exercises);
        report.sections.push_back(section);
    }
    report.toRepeat.resize(toRepeat);
    return report;
}

TEST(PupilReportPages, EveryPageStartsWithItsHeadingAndNoHeadingEndsOne)
{
    struct Case {
        const char *what;
        std::vector<std::size_t> sections;
        std::size_t toRepeat;
        std::vector<PupilReportPage> pages;
    };
    const Line heading{Kind::ColumnHeading, 0, 0};
    const Line gap{Kind::Gap, 0, 0};
    const Line repeatHeading{Kind::RepeatHeading, 0, 0};
    // The same kind of line as repeatHeading; index 1 marks the heading of a list continued from
    // the page before.
    const Line repeatGoesOn{Kind::RepeatHeading, 1, 0};
    // Lines count sections and exercises from 0. In the first case heading, section and three
    // exercises take five of six rows, and the second section's row would end the page, so it
    // moves on. Page two then has four rows; a gap and the list's heading would fill it and leave
    // the heading last, so the list starts page three, without the gap. The last case fills its
    // six rows exactly.
    const Case cases[] = {
        {"a section's row waits for its first exercise on the next page, the list too",
         {3, 2},
         1,
         {{heading, {Kind::Section, 0, 0}, {Kind::Exercise, 0, 0}, {Kind::Exercise, 0, 1}, {Kind::Exercise, 0, 2}},
          {heading, {Kind::Section, 1, 0}, {Kind::Exercise, 1, 0}, {Kind::Exercise, 1, 1}},
          {repeatHeading, {Kind::Repeat, 0, 0}}}},
        {"the list goes on under its heading",
         {1},
         5,
         {{heading, {Kind::Section, 0, 0}, {Kind::Exercise, 0, 0}, gap, repeatHeading, {Kind::Repeat, 0, 0}},
          {repeatGoesOn, {Kind::Repeat, 1, 0}, {Kind::Repeat, 2, 0}, {Kind::Repeat, 3, 0}, {Kind::Repeat, 4, 0}}}},
        {"the table goes on under its heading; the list's heading does not end a page",
         {7},
         0,
         {{heading, {Kind::Section, 0, 0}, {Kind::Exercise, 0, 0}, {Kind::Exercise, 0, 1}, {Kind::Exercise, 0, 2},
           {Kind::Exercise, 0, 3}},
          {heading, {Kind::Exercise, 0, 4}, {Kind::Exercise, 0, 5}, {Kind::Exercise, 0, 6}},
          {repeatHeading, {Kind::NothingToRepeat, 0, 0}}}},
        {"sections not begun stand alone",
         {0, 0},
         0,
         {{heading, {Kind::Section, 0, 0}, {Kind::Section, 1, 0}, gap, repeatHeading, {Kind::NothingToRepeat, 0, 0}}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pupilReportPages(reportOfSizes(c.sections, c.toRepeat), 6), c.pages) << c.what;
}

TEST(PupilReportLayout, TheRowsFillThePageAndTheBarsTheirChart)
{
    // The printable area in PupilReportPdfTest, rounded to whole dots: 190 mm / 25.4 * 150 is
    // about 1122, and 277 mm gives about 1636.
    const QSizeF page(1122, 1636);
    const PupilReportLayout layout = pupilReportLayout(page);
    EXPECT_NEAR(layout.row(PupilReportRowsPerPage - 1).bottom(), page.height(), 0.01);
    EXPECT_GT(layout.body.top(), layout.legend.bottom() - 0.01);
    const QRectF lastCell = layout.cell(3, PupilReportColumn::Attempts);
    EXPECT_NEAR(lastCell.right(), page.width(), 0.01);
    EXPECT_NEAR(layout.cell(3, PupilReportColumn::Number).left(), 0, 0.01);

    const QRectF chart = layout.chart(3);
    EXPECT_TRUE(lastCell.contains(chart));
    EXPECT_TRUE(lastCell.contains(layout.chartNote(3)));
    EXPECT_FALSE(chart.intersects(layout.chartNote(3)));
    // The arguments are the row, the place of the bar from the left and the percentage.
    const QRectF full = layout.bar(3, PupilReportBarsShown - 1, 100);
    const QRectF half = layout.bar(3, 0, 50);
    EXPECT_TRUE(chart.adjusted(-0.01, -0.01, 0.01, 0.01).contains(full));
    EXPECT_NEAR(full.top(), chart.top(), 0.01);
    // Bars stand on the bottom edge of the chart and grow in proportion, so 50 % takes half its
    // height.
    EXPECT_NEAR(half.height(), chart.height() / 2, 0.01);
    EXPECT_NEAR(half.bottom(), chart.bottom(), 0.01);
    EXPECT_LT(layout.bar(3, 0, 100).right(), layout.bar(3, 1, 100).left()); // bars apart
    // A mark above 100 is drawn as 100, which keeps the bar inside the chart.
    EXPECT_EQ(layout.bar(3, 0, 140), layout.bar(3, 0, 100));
}

} // namespace
