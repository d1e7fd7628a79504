// Whose row a cell is, however far the grid scrolls sideways: the names' column stays in
// place; the headings show each exercise's number with as much of its title as fits, the
// whole title in their tooltips. Offscreen, by the grid's own pixels.

#include "FakeModules.h"
#include "JournalGrid.h"
#include "JournalHeader.h"
#include "JournalModel.h"
#include "JournalScratch.h"
#include "JournalWindow.h"

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Too long for the narrower columns tried below, so the heading has to cut it.
const QString LongTitle = QStringLiteral("Перевод предложений с русского языка на английский");

// The window is really shown, at a fixed size, because the tests compare pictures and positions
// that exist only after layout. Three pupils fit its height, while twelve exercises overflow its
// width, so the grid scrolls sideways only.
class JournalGridTest : public ::testing::Test {
protected:
    JournalGridTest()
    {
        std::vector<TRecNode> exercises;
        for (int i = 1; i <= 12; ++i)
            exercises.push_back(FakeModules::exercise(i == 1 ? LongTitle : QStringLiteral("Упражнение %1").arg(i), 14));
        FakeModules::instance().addSection(QStringLiteral("Семья"), exercises);
        for (const char *pupil : {"Alekseev", "Borisova", "Volkov"})
            scratch.addPupil(pupil);
        ProgressRecords records;
        // Odd exercises are passed and even ones failed, with marks from 54% for exercise 1 to 98%
        // for exercise 12. No two cells of the row are alike, so a sideways scroll must change the
        // picture.
        for (int i = 1; i <= 12; ++i)
            records[{1, i}] = storedOn(i % 2 ? KindResPercentPassed : KindResPercentFailed, 50 + 4 * i);
        scratch.writeProgress("Borisova", records);

        window.resize(520, 420);
        window.show();
        window.sectionChoice()->setCurrentIndex(1);
        grid = qobject_cast<JournalGrid *>(window.grid());
    }

    // The grid's picture of its rows, below the headings: the names' strip on the left, the
    // cells beside it.
    QRect rows(int left, int width) const
    {
        // The rectangle is in the grid's own coordinates, so the frame and the headings are
        // skipped first. The height ends at the last row's lower edge, which needs at least one
        // row and a grid not scrolled down.
        const int top = grid->horizontalHeader()->height() + grid->frameWidth();
        const int last = grid->model()->rowCount() - 1;
        return QRect(left, top, width, grid->rowViewportPosition(last) + grid->rowHeight(last));
    }
    QImage namesStrip() const { return grid->grab(rows(grid->frameWidth(), grid->columnWidth(0))).toImage(); }
    QImage cellsBeside() const
    {
        // Starts where the names' column ends and takes the rest of the viewport, so the two
        // pictures never overlap.
        return grid->grab(rows(grid->frameWidth() + grid->columnWidth(0), grid->viewport()->width() - grid->columnWidth(0)))
            .toImage();
    }

    JournalScratch scratch;
    // Declared after the scratch course, so the window is gone before the course is.
    JournalWindow window;
    // Points to the window's own grid and is not to be deleted here; null if the window's grid is
    // of another type.
    JournalGrid *grid = nullptr;
};

TEST_F(JournalGridTest, TheNamesStayInPlaceWhileTheGridScrollsSideways)
{
    ASSERT_NE(grid, nullptr);
    QScrollBar *sideways = grid->horizontalScrollBar();
    // If everything fitted, the scroll below would do nothing and the names would stay in place
    // without proving anything.
    ASSERT_GT(sideways->maximum(), 0) << "twelve exercises must not fit the window";
    const QImage namesBefore = namesStrip();
    const QImage cellsBefore = cellsBeside();

    sideways->setValue(sideways->maximum());

    EXPECT_EQ(namesStrip(), namesBefore) << "the names moved with the cells";
    // The counterpart of the check above: unchanged names mean something only if the cells did
    // move.
    EXPECT_NE(cellsBeside(), cellsBefore) << "the cells did not scroll";
    // The names are drawn by a table view of their own, so both its place in the grid and its own
    // scroll position are checked.
    QTableView *names = grid->nameColumn();
    EXPECT_EQ(names->geometry().left(), grid->frameWidth());
    EXPECT_EQ(names->visualRect(names->model()->index(1, 0)).left(), 0);
    // Positions are counted from the viewport's left edge, so a negative right edge means no part
    // of the cell is visible.
    EXPECT_LT(grid->visualRect(grid->model()->index(1, 1)).right(), 0) << "the first exercise is scrolled out of sight";

    // A click on a name chooses the pupil's row in the grid, and the grid keeps the keyboard.
    grid->setFocus();
    // The click goes to the viewport because visualRect answers in the viewport's coordinates.
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualRect(names->model()->index(2, 0)).center());
    EXPECT_EQ(grid->currentIndex().row(), 2);
    EXPECT_EQ(grid->currentIndex().column(), 0);
    // The chosen cell is in column 0, which the grid itself has scrolled away. A table view
    // normally scrolls to its new current cell, and that must not happen here.
    EXPECT_EQ(sideways->value(), sideways->maximum()) << "choosing a name scrolled the cells back";
}

TEST_F(JournalGridTest, TheNamesHeadingSortsTheGrid)
{
    QTableView *names = grid->nameColumn();
    QHeaderView *heading = names->horizontalHeader();
    // The middle of the heading, away from its edges, where a press could start a resize instead
    // of a sort.
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, QPoint(heading->sectionSize(0) / 2, heading->height() / 2));
    EXPECT_EQ(grid->horizontalHeader()->sortIndicatorSection(), 0);
    // One click gives the descending order, so Volkov, the last by alphabet, comes first in both
    // views.
    EXPECT_EQ(grid->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_TRUE(grid->model()->index(0, 0).data().toString().startsWith(QStringLiteral("Volkov")));
    EXPECT_TRUE(names->model()->index(0, 0).data().toString().startsWith(QStringLiteral("Volkov")));
}

TEST_F(JournalGridTest, AHeadingIsTheNumberAndWhatFitsOfTheTitleWithTheWholeTitleInItsTooltip)
{
    auto *header = qobject_cast<JournalHeader *>(grid->horizontalHeader());
    ASSERT_NE(header, nullptr);
    const QFontMetrics metrics = header->fontMetrics();
    // The widest comes last on purpose: the check after the loop relies on the column still being
    // 600 wide.
    for (int width : {60, 110, 200, 600}) {
        SCOPED_TRACE(width);
        grid->setColumnWidth(1, width);
        const QString shown = header->shownText(1);
        EXPECT_TRUE(shown.startsWith(QStringLiteral("1."))) << qPrintable(shown);
        // Measured with the header's own font, so the limit holds for the text as drawn.
        EXPECT_LE(metrics.horizontalAdvance(shown), width) << qPrintable(shown);
        EXPECT_TRUE(shown == QStringLiteral("1. ") + LongTitle || shown.endsWith(u'…') || shown == QStringLiteral("1"))
            << qPrintable(shown);
    }
    EXPECT_EQ(header->shownText(1), QStringLiteral("1. ") + LongTitle) << "a wide column shows it all";
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Упражнение 1. ") + LongTitle);
}

} // namespace
