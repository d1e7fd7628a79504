#include "PlainCellDelegate.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QFont arial13()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    return font;
}

// The text as the course's grid draws it: black on white, two pixels in, one line, and
// whatever does not fit cut off at the cell's edge.
QImage expectedCell(const QString &text, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(arial13());
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(2, 0), QSize(size.width() + 200, size.height())),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    return image;
}

TEST(PlainCellDelegate, DrawsTheTextTwoPixelsInAndCutsWhatDoesNotFit)
{
    struct Case {
        QString text;
        int cellWidth;
    };
    const Case cases[] = {
        {QStringLiteral("Зачет"), 128},
        // Fits only without the style's wider margins.
        {QStringLiteral("Не выполненно 40%"), 128},
        // Wider than the cell: cut, not shortened with an ellipsis.
        {QStringLiteral("Не выполненно 100%"), 128},
        {QStringLiteral("Не выполненно 100%"), 60},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.cellWidth));
        QTableWidget grid(1, 2);
        grid.setFrameShape(QFrame::NoFrame);
        grid.setShowGrid(false);
        grid.horizontalHeader()->hide();
        grid.verticalHeader()->hide();
        grid.verticalHeader()->setMinimumSectionSize(1);
        grid.verticalHeader()->setDefaultSectionSize(18);
        grid.setFont(arial13());
        QPalette colours = grid.palette();
        colours.setColor(QPalette::Base, Qt::white);
        colours.setColor(QPalette::Text, Qt::black);
        grid.setPalette(colours);
        grid.setItemDelegate(new PlainCellDelegate(18, &grid));
        grid.setColumnWidth(0, c.cellWidth);
        grid.resize(c.cellWidth + 100, 40);
        grid.setItem(0, 0, new QTableWidgetItem(c.text));

        const QRect cell = grid.visualRect(grid.model()->index(0, 0));
        ASSERT_EQ(cell.size(), QSize(c.cellWidth, 18));
        const QImage drawn = grid.viewport()->grab(cell).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(drawn, expectedCell(c.text, cell.size()));
    }
}

} // namespace
