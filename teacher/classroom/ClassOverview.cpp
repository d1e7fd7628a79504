/*
 * Paints the class as a grid, pupils down and sections across, on landscape A4 pages, for a PDF
 * file or a printer. overviewLayout divides the page into rectangles, overviewCellOf picks each
 * cell's text and colour, and paintPage draws one page's slice of the pupils with both.
 * paintClassOverview ties these together for either device: it must set the page before it
 * measures the device, since all sizes are in the device's dots and follow from that measure.
 */
#include "ClassOverview.h"

#include "ArtworkPalette.h"
#include "ResultMark.h"
#include "U_ReportDataType.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QLineF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {

// The first three are shares of the page's height and add up to a quarter, which leaves three
// quarters for the pupils' rows. NameShare is a share of the width.
constexpr double TitleShare = 0.06;
constexpr double LegendShare = 0.03;
constexpr double HeadingShare = 0.16;
constexpr double NameShare = 0.2;
constexpr int Resolution = 150; // dots per inch of the PDF's page: fine lines, small files

// Meant for the percentage of a completed section: whatever does not earn a 5 or a 4 gets the
// colour of a 3.
QColor markColour(std::int32_t percentage)
{
    switch (common::schoolMarkOfPassedPercentage(percentage)) {
    case 5:
        return palette::grade5;
    case 4:
        return palette::grade4;
    default:
        return palette::grade3;
    }
}

void setPageA4Landscape(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
}

// Sized in pixels, not points, so that text keeps its proportion to the layout at any resolution.
// The height is cut to a whole number and kept at 1 or more, because QFont refuses a pixel size of
// zero.
QFont fontOfHeight(double height, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(height)));
    font.setBold(bold);
    return font;
}

// firstPupil must not exceed the number of pupils, as the row count is found by subtracting it.
// The page number counts from 1 and is only printed.
void paintPage(QPainter &painter, const OverviewLayout &layout, const ClassResults &results, std::size_t firstPupil,
               const QString &courseName, QDate date, int page, int pageCount)
{
    painter.setPen(palette::navy);
    painter.setFont(fontOfHeight(layout.title.height() * 0.6, true));
    painter.drawText(layout.title, Qt::AlignLeft | Qt::AlignVCenter, courseName + QStringLiteral(": успехи класса"));
    painter.setFont(fontOfHeight(layout.title.height() * 0.4));
    painter.drawText(layout.title, Qt::AlignRight | Qt::AlignVCenter,
                     date.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(", лист %1 из %2").arg(page).arg(pageCount));
    painter.setPen(Qt::black);
    const QString legend = QStringLiteral("«4 (85%)»: раздел выполнен, оценка и процент (цвет — оценка: зелёный 5, бирюзовый 4, "
                                          "оранжевый 3); «выполнен»: в разделе нечего оценивать; «2/5»: сдано (зачтено или "
                                          "просмотрено) из всех; «(копия)»: файл успехов повреждён, показана его копия.");
    QFont legendFont = fontOfHeight(layout.legend.height() * 0.6);
    // Smaller rather than cut off, on a page of many sections as of few.
    const double legendWidth = QFontMetricsF(legendFont).horizontalAdvance(legend);
    // The font shrinks by the ratio of room to need: a legend 1200 dots wide in a space of 900 is
    // set at three quarters of its size.
    if (legendWidth > layout.legend.width())
        legendFont = fontOfHeight(layout.legend.height() * 0.6 * layout.legend.width() / legendWidth);
    painter.setFont(legendFont);
    painter.drawText(layout.legend, Qt::AlignLeft | Qt::AlignVCenter, legend);

    // Lines grow with the rows, a fortieth of their height, but never get thinner than one dot: a
    // row of 80 dots gets lines of 2.
    const QPen gridPen(palette::darkGrey, std::max(1.0, layout.rowHeight / 40));
    painter.setPen(gridPen);
    painter.fillRect(layout.heading, palette::pale);
    painter.drawRect(layout.headingCell(-1));
    painter.setPen(palette::navy);
    painter.setFont(fontOfHeight(layout.rowHeight * 0.5, true));
    painter.drawText(layout.headingCell(-1).adjusted(layout.rowHeight / 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("Ученик"));
    // The column's width limits the font too, because a title turned on its side has its height
    // across the column.
    const QFont headingFont = fontOfHeight(std::min(layout.rowHeight * 0.45, layout.columnWidth * 0.55));
    for (std::size_t s = 0; s < results.sections.size(); ++s) {
        const QRectF cell = layout.headingCell(static_cast<int>(s));
        painter.setPen(gridPen);
        painter.drawRect(cell);
        painter.setPen(palette::navy);
        painter.setFont(headingFont);
        // The section's number at the foot, its title upwards above it.
        const QRectF number(cell.left(), cell.bottom() - layout.rowHeight, cell.width(), layout.rowHeight);
        painter.drawText(number, Qt::AlignCenter, QString::number(results.sections[s].number));
        painter.save();
        // After this shift and turn, x runs up the page from the top of the number's box and y
        // runs to the right from the column's middle. The title box therefore starts a quarter row
        // above the number and ends at the top of the heading; a longer title is shortened with an
        // ellipsis. The restore below brings back page coordinates for the next section.
        painter.translate(cell.center().x(), number.top());
        painter.rotate(-90);
        const QRectF titleBox(layout.rowHeight / 4, -cell.width() / 2, cell.height() - layout.rowHeight * 1.25, cell.width());
        const QString title = painter.fontMetrics().elidedText(results.sections[s].title, Qt::ElideRight,
                                                                static_cast<int>(titleBox.width()));
        painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, title);
        painter.restore();
    }

    // Some 750 cells a page: their fills first, then the grid in one go, then the texts at
    // their places, each text measured once; a rectangle and an aligned text per cell would
    // cost several times more.
    const std::size_t end = std::min(results.pupils.size(), firstPupil + OverviewPupilsPerPage);
    const int rows = static_cast<int>(end - firstPupil);
    const int columns = static_cast<int>(results.sections.size());
    // An unreadable pupil's entry stays empty here, which is how the text loop at the end passes
    // over that row.
    std::vector<std::vector<OverviewCell>> cells(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const PupilResults &pupil = results.pupils[firstPupil + static_cast<std::size_t>(row)];
        if (!pupil.readable()) {
            // One grey band covers all the section columns; the reason is written across it later,
            // once the grid is drawn.
            const QRectF rest(layout.cell(row, 0).topLeft(), layout.cell(row, columns - 1).bottomRight());
            painter.fillRect(rest, palette::grey);
            continue;
        }
        for (int column = 0; column < columns; ++column) {
            OverviewCell cell = overviewCellOf(pupil, results.sections[static_cast<std::size_t>(column)]);
            if (cell.fill != palette::white)
                painter.fillRect(layout.cell(row, column), cell.fill);
            cells[static_cast<std::size_t>(row)].push_back(std::move(cell));
        }
    }

    QList<QLineF> grid;
    // The max keeps the row index from going below zero on a page without pupils. With no
    // sections, column -1 is the name cell, so the body ends at its right edge.
    const QRectF body(layout.cell(0, -1).topLeft(), layout.cell(std::max(rows, 1) - 1, columns - 1).bottomRight());
    // One line more than there are rows, to close the last row at the bottom.
    for (int row = 0; row <= rows; ++row)
        grid.append(QLineF(body.left(), body.top() + row * layout.rowHeight, body.right(), body.top() + row * layout.rowHeight));
    grid.append(QLineF(body.left(), body.top(), body.left(), body.bottom()));
    for (int column = 0; column < columns; ++column) {
        const double x = layout.cell(0, column).left();
        const double rowTop = body.top();
        grid.append(QLineF(x, rowTop, x, body.bottom()));
    }
    grid.append(QLineF(body.right(), body.top(), body.right(), body.bottom()));
    if (rows > 0) {
        painter.setPen(gridPen);
        painter.drawLines(grid);
    }

    painter.setPen(Qt::black);
    painter.setFont(fontOfHeight(layout.rowHeight * 0.5));
    QFontMetricsF nameMetrics(painter.font());
    for (int row = 0; row < rows; ++row) {
        const PupilResults &pupil = results.pupils[firstPupil + static_cast<std::size_t>(row)];
        const QRectF nameCell = layout.cell(row, -1);
        const double nameWidth = nameCell.width() - layout.rowHeight / 2;
        // drawText at a point takes the baseline, not the top. With an ascent of 30 and a descent
        // of 10 the baseline lies 10 below the centre, and the text reaches 20 above and 20 below
        // it.
        const double baseline = nameCell.center().y() + (nameMetrics.ascent() - nameMetrics.descent()) / 2;
        painter.drawText(QPointF(nameCell.left() + layout.rowHeight / 4, baseline),
                         nameMetrics.elidedText(overviewName(pupil), Qt::ElideRight, nameWidth));
        if (!pupil.readable()) {
            const QRectF rest(layout.cell(row, 0).topLeft(), layout.cell(row, columns - 1).bottomRight());
            painter.drawText(rest, Qt::AlignCenter,
                             nameMetrics.elidedText(overviewRowProblem(pupil), Qt::ElideRight, rest.width() - layout.rowHeight / 2));
        }
    }
    // Narrow columns reduce the font, as these texts are neither shortened nor clipped.
    painter.setFont(fontOfHeight(std::min(layout.rowHeight * 0.5, layout.columnWidth * 0.4)));
    const QFontMetricsF cellMetrics(painter.font());
    const double baselineShift = (cellMetrics.ascent() - cellMetrics.descent()) / 2;
    // Many cells share a text, such as the same mark and percentage. The widths hold for this one
    // font, so the map must not outlive it.
    QHash<QString, double> widths;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < static_cast<int>(cells[static_cast<std::size_t>(row)].size()); ++column) {
            const QString &text = cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].text;
            auto width = widths.constFind(text);
            if (width == widths.constEnd())
                width = widths.insert(text, cellMetrics.horizontalAdvance(text));
            const QRectF cell = layout.cell(row, column);
            painter.drawText(QPointF(cell.center().x() - *width / 2, cell.center().y() + baselineShift), text);
        }
    }
}

} // namespace

// Completion is tested first, and a percentage exists only if something was graded. A completed
// section at 85% might read "4 (85%)" in its mark's colour; one without a percentage reads as a
// plain word on sky. An unfinished one with 2 of 5 passed reads "2/5" on pale, and "0/5" stays
// white, which paintPage leaves unfilled.
OverviewCell overviewCellOf(const PupilResults &pupil, const ClassSection &section)
{
    const SectionState state = pupil.sectionState(section);
    if (state.completed && state.percentage)
        return {QStringLiteral("%1 (%2%)").arg(state.schoolMark()).arg(*state.percentage), markColour(*state.percentage)};
    if (state.completed)
        return {QStringLiteral("выполнен"), palette::sky};
    return {QStringLiteral("%1/%2").arg(state.passed).arg(state.exercises), state.passed > 0 ? palette::pale : palette::white};
}

// A state that has no word of its own still gets a general one, so the row never starts with a
// bare colon.
QString overviewRowProblem(const PupilResults &pupil)
{
    const QString word = progressStateWord(pupil.state);
    return (word.isEmpty() ? QStringLiteral("не читается") : word) + QStringLiteral(": ") + pupil.problem;
}

// Shows the pupil's key, not the name. A note on the pupil is what adds the mark for a copy, which
// the legend explains.
QString overviewName(const PupilResults &pupil)
{
    return pupil.note.isEmpty() ? pupil.key : pupil.key + QStringLiteral(" (копия)");
}

// Rows count from 0 on each page, not through the class. Any negative column means the name
// column, and sections start at 0. With the heading ending at 250 and rows 25 high, row 2 starts
// at 300.
QRectF OverviewLayout::cell(int rowOnPage, int column) const
{
    const double top = heading.bottom() + rowOnPage * rowHeight;
    if (column < 0)
        return {heading.left(), top, nameWidth, rowHeight};
    return {heading.left() + nameWidth + column * columnWidth, top, columnWidth, rowHeight};
}

QRectF OverviewLayout::headingCell(int column) const
{
    if (column < 0)
        return {heading.left(), heading.top(), nameWidth, heading.height()};
    return {heading.left() + nameWidth + column * columnWidth, heading.top(), columnWidth, heading.height()};
}

// On a page of 1000 by 1000 the title takes 0 to 60, the legend up to 90 and the heading up to
// 250, leaving 750 for the rows. Names take 200 of the width, so eight sections get 100 each. Row
// height is that of a full page even when fewer pupils are shown, and a course without sections is
// reckoned as one column to avoid dividing by zero.
OverviewLayout overviewLayout(QSizeF page, int sectionCount)
{
    OverviewLayout layout;
    const double width = page.width();
    const double height = page.height();
    layout.title = {0, 0, width, height * TitleShare};
    layout.legend = {0, layout.title.bottom(), width, height * LegendShare};
    layout.heading = {0, layout.legend.bottom(), width, height * HeadingShare};
    layout.rowHeight = (height - layout.heading.bottom()) / OverviewPupilsPerPage;
    layout.nameWidth = width * NameShare;
    layout.columnWidth = (width - layout.nameWidth) / std::max(1, sectionCount);
    return layout;
}

// Rounds up, so one pupil beyond a full page opens another. A class without pupils still gets one
// page, with its title and headings.
int overviewPageCount(const ClassResults &results)
{
    const auto pupils = static_cast<int>(results.pupils.size());
    return std::max(1, (pupils + OverviewPupilsPerPage - 1) / OverviewPupilsPerPage);
}

void paintClassOverview(QPagedPaintDevice &device, const ClassResults &results, const QString &courseName, QDate date)
{
    // Must come before the painter starts and before the width and height are read: turning the
    // page or changing its margins changes both.
    setPageA4Landscape(device);
    QPainter painter(&device);
    const OverviewLayout layout = overviewLayout(QSizeF(device.width(), device.height()),
                                                 static_cast<int>(results.sections.size()));
    const int pages = overviewPageCount(results);
    for (int page = 0; page < pages; ++page) {
        // The painter already stands on the first page, so a new one is begun only from the second
        // on; otherwise the document would open with a blank sheet.
        if (page > 0)
            device.newPage();
        paintPage(painter, layout, results, static_cast<std::size_t>(page) * OverviewPupilsPerPage, courseName, date, page + 1,
                  pages);
    }
}

common::Outcome writeClassOverviewPdf(const QString &file, const ClassResults &results, const QString &courseName, QDate date)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        // The resolution decides how many dots the page measures, so it is set before the layout
        // is worked out.
        writer.setResolution(Resolution);
        writer.setTitle(courseName + QStringLiteral(": успехи класса"));
        writer.setCreator(courseName);
        paintClassOverview(writer, results, courseName, date);
    }
    if (auto written = writeWholeFile(file, pdf.data()); !written)
        return common::Outcome::failure(QStringLiteral("Не удалось записать обзор класса: %1").arg(written.error()));
    return common::Outcome(std::monostate{});
}

QString courseNameForReports()
{
    return QStringLiteral("MIRVELL English");
}

common::Outcome exportClassOverview(const QString &file)
{
    return writeClassOverviewPdf(file, readClassResults(), courseNameForReports(), QDate::currentDate());
}

// Returns false when the dialog is cancelled, before any results are read. True means that the
// pages were painted, not that the printer succeeded.
bool printClassOverview(QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    // Lets the dialog open with the right page. paintClassOverview sets the same layout again
    // afterwards, so a paper size or orientation picked in the dialog does not last.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                      QPageLayout::Millimeter));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать обзора класса"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    paintClassOverview(printer, readClassResults(), courseNameForReports(), QDate::currentDate());
    return true;
}

QFont reportFontOfHeight(double pixelHeight, bool bold)
{
    return fontOfHeight(pixelHeight, bold);
}

QColor overviewMarkColour(std::int32_t percentage)
{
    return markColour(percentage);
}
