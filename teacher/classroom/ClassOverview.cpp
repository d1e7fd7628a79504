/*
 * Draws the class as a grid of pupils against sections on A4 landscape pages, for a PDF file or a
 * printer. Both routes meet in paintClassOverview, which sets the page, derives one OverviewLayout
 * from the device's size and has paintPage draw each slice of pupils with it. Every rectangle
 * comes from that layout in device pixels, so the same code serves any resolution. overviewCellOf
 * decides what a cell says and its fill, apart from any painting. The page layout and resolution
 * have to be settled before the size is measured.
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

// Title, legend and heading are shares of the page height and together take a quarter of it,
// leaving 75% for the pupil rows. NameShare is a share of the width.
constexpr double TitleShare = 0.06;
constexpr double LegendShare = 0.03;
constexpr double HeadingShare = 0.16;
constexpr double NameShare = 0.2;
constexpr int Resolution = 150; // dots per inch of the PDF's page: fine lines, small files

// Every school mark other than 5 and 4 gets the grade 3 colour, so this suits only sections
// already found complete.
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

// The size is in pixels, not points, so that text follows the layout's rectangles at any
// resolution. Fractions are cut off, and the floor of 1 is there because Qt rejects a pixel size
// of zero.
QFont fontOfHeight(double height, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(height)));
    font.setBold(bold);
    return font;
}

// Draws one page, starting at index firstPupil in results.pupils. The order matters: fills go down
// first, then grid lines, then texts, so that no fill covers a line or a letter.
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
    painter.setFont(fontOfHeight(layout.legend.height() * 0.6));
    painter.drawText(layout.legend, Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("В клетке: процент выполненного раздела (цвет — оценка: зелёный 5, бирюзовый 4, "
                                    "оранжевый 3) или «сделано упражнений / всего»."));

    const QPen gridPen(palette::darkGrey, std::max(1.0, layout.rowHeight / 40));
    painter.setPen(gridPen);
    painter.fillRect(layout.heading, palette::pale);
    painter.drawRect(layout.headingCell(-1));
    painter.setPen(palette::navy);
    painter.setFont(fontOfHeight(layout.rowHeight * 0.5, true));
    painter.drawText(layout.headingCell(-1).adjusted(layout.rowHeight / 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("Ученик"));
    // Bounded by the column width as well as the row height, so the headings shrink when many
    // sections make the columns narrow.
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
        // After the move to the top middle of the number box and the quarter turn, x runs up the
        // page and y runs to the right. The title box starts a quarter row above the number and
        // ends at the cell's top: with a cell 160 high and rows of 20, it starts at 5 and is 135
        // long, reaching 140, which is 160 less the number's 20. The restore is needed because the
        // next column is again placed in page coordinates.
        painter.save();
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
    // An unreadable pupil's entry stays an empty vector, so the text loop at the end draws nothing
    // for that row.
    std::vector<std::vector<OverviewCell>> cells(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const PupilResults &pupil = results.pupils[firstPupil + static_cast<std::size_t>(row)];
        if (!pupil.readable()) {
            // Spans from the first section column to the last; with no sections both corners lie
            // on the name column's right edge and the width is zero.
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
    // A class without pupils still gets a page, with rows at 0. The max keeps the row index from
    // going negative there, and the grid is then not drawn.
    const QRectF body(layout.cell(0, -1).topLeft(), layout.cell(std::max(rows, 1) - 1, columns - 1).bottomRight());
    // One line more than there are rows, so that the last row is closed at its foot.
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
        // Drawing text at a point places its baseline, not its top, so the baseline is shifted to
        // centre the text. With an ascent of 18 and a descent of 4 it lies 7 below the middle, and
        // the text reaches 11 above and 11 below.
        const double baseline = nameCell.center().y() + (nameMetrics.ascent() - nameMetrics.descent()) / 2;
        painter.drawText(QPointF(nameCell.left() + layout.rowHeight / 4, baseline),
                         nameMetrics.elidedText(pupil.key, Qt::ElideRight, nameWidth));
        if (!pupil.readable()) {
            const QRectF rest(layout.cell(row, 0).topLeft(), layout.cell(row, columns - 1).bottomRight());
            painter.drawText(rest, Qt::AlignCenter, pupil.problem);
        }
    }
    painter.setFont(fontOfHeight(std::min(layout.rowHeight * 0.5, layout.columnWidth * 0.4)));
    const QFontMetricsF cellMetrics(painter.font());
    const double baselineShift = (cellMetrics.ascent() - cellMetrics.descent()) / 2;
    // Keyed by text alone, which holds because every cell on the page uses the one font set just
    // above. Texts such as "0/12" recur from cell to cell and are measured once.
    QHash<QString, double> widths;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < static_cast<int>(cells[static_cast<std::size_t>(row)].size()); ++column) {
            const QString &text = cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].text;
            auto width = widths.constFind(text);
            if (width == widths.constEnd())
                width = widths.insert(text, cellMetrics.horizontalAdvance(text));
            // The width iterator is used before the next insert, which could rehash the table and
            // invalidate it.
            const QRectF cell = layout.cell(row, column);
            painter.drawText(QPointF(cell.center().x() - *width / 2, cell.center().y() + baselineShift), text);
        }
    }
}

} // namespace

// Exercise number 0 stands for the section's own result. If that counts as completed, the cell
// shows its percentage in the mark's colour. Otherwise it counts the done exercises: 3 of 12 gives
// "3/12" on the pale fill, none gives "0/12" on white.
OverviewCell overviewCellOf(const PupilResults &pupil, const ClassSection &section)
{
    // Only the kind and mark are filled in; the other fields stay zero for isCompletedSection.
    TRecReport sectionRecord{};
    const NodeResult &own = pupil.result(section.number, 0);
    sectionRecord.KindRes = own.kind;
    sectionRecord.MarkRes = own.mark;
    if (isCompletedSection(sectionRecord))
        return {QString::number(own.mark) + u'%', markColour(own.mark)};
    const auto done = std::count_if(section.exercises.begin(), section.exercises.end(), [&](const ClassExercise &exercise) {
        return countsAsDone(pupil.result(section.number, exercise.number).kind);
    });
    return {QStringLiteral("%1/%2").arg(done).arg(section.exercises.size()), done > 0 ? palette::pale : palette::white};
}

// Column -1 is the name column, and row 0 starts right under the heading. Positions are multiplied
// out from the index, so rounding does not build up: with the heading ending at 250 and rows of
// 25, row 2 starts at 300.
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

// Row height depends on the full page capacity, not on the pupils present, so a short last page
// has rows of the same height. On a page 1000 wide, 10 sections give a name column of 200 and
// columns of 80. The max avoids dividing by zero when there are no sections.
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

// Rounds up, so one pupil beyond a full page adds a second page. An empty class still gives one
// page, with title, legend and heading.
int overviewPageCount(const ClassResults &results)
{
    const auto pupils = static_cast<int>(results.pupils.size());
    return std::max(1, (pupils + OverviewPupilsPerPage - 1) / OverviewPupilsPerPage);
}

void paintClassOverview(QPagedPaintDevice &device, const ClassResults &results, const QString &courseName, QDate date)
{
    // Has to come before the painter starts and before the size is read, since the orientation and
    // margins decide the width and height that the layout divides up.
    setPageA4Landscape(device);
    QPainter painter(&device);
    const OverviewLayout layout = overviewLayout(QSizeF(device.width(), device.height()),
                                                 static_cast<int>(results.sections.size()));
    const int pages = overviewPageCount(results);
    for (int page = 0; page < pages; ++page) {
        // The painter opens the first page itself; a new page before it would leave a blank sheet
        // in front.
        if (page > 0)
            device.newPage();
        paintPage(painter, layout, results, static_cast<std::size_t>(page) * OverviewPupilsPerPage, courseName, date, page + 1,
                  pages);
    }
}

common::Outcome writeClassOverviewPdf(const QString &file, const ClassResults &results, const QString &courseName, QDate date)
{
    // The PDF is built in memory, so the target file is touched only once the document is
    // complete. The painter ends inside paintClassOverview, which finishes the PDF, and the block
    // then destroys the writer before the buffer is read.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        // Set before painting because it fixes the pixel size of the page: 277 by 190 mm inside
        // the margins comes to about 1636 by 1122 pixels, which makes the title strip about 67
        // high and its font 40.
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

// Returns false when the dialog is cancelled, before any results are read, and true once the pages
// have been painted.
bool printClassOverview(QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    // Lets the dialog open with A4 landscape already set. paintClassOverview applies the same
    // layout again afterwards, so it also replaces a paper size or orientation chosen in the
    // dialog.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                      QPageLayout::Millimeter));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать обзора класса"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    paintClassOverview(printer, readClassResults(), courseNameForReports(), QDate::currentDate());
    return true;
}
