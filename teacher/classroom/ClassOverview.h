#pragma once

#include "ClassResults.h"
#include "Expected.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPagedPaintDevice;
class QWidget;

// The class overview to print: the pupils down, the course's sections across, each cell
// the section's state in the course's colours; the course's name and the date at the
// top, the heading row repeated on every page. A4 landscape, 25 pupils a page.
inline constexpr int OverviewPupilsPerPage = 25;

// A pupil's state of a section: completed with its mark and percentage, «4 (85%)», in the
// colour of its mark (the digit keeps the marks apart on a grey printer); completed with
// nothing graded, «выполнен»; or the exercises passed or viewed of all, «2/5» (pale once
// one is: a failed exercise is still to do).
struct OverviewCell {
    QString text;
    QColor fill;
};
OverviewCell overviewCellOf(const PupilResults &pupil, const ClassSection &section);
// What a row says instead of cells, for a pupil whose progress cannot be shown: «нет
// доступа: …», «повреждён: …».
QString overviewRowProblem(const PupilResults &pupil);
// The pupil's name as the row shows it: marked «(копия)» for a damaged file's copy.
QString overviewName(const PupilResults &pupil);

// Where the parts of a page go, in the paint device's units.
struct OverviewLayout {
    QRectF title;   // the course's name and the date
    QRectF legend;  // what a cell says
    QRectF heading; // the heading row: the column of names, then a column per section
    double nameWidth = 0;
    double columnWidth = 0;
    double rowHeight = 0;

    // Column -1 is the pupil's name; 0 and up the sections.
    QRectF cell(int rowOnPage, int column) const;
    QRectF headingCell(int column) const;
};
OverviewLayout overviewLayout(QSizeF page, int sectionCount);

int overviewPageCount(const ClassResults &results);

// Paints every page; the device is set to A4 landscape first.
void paintClassOverview(QPagedPaintDevice &device, const ClassResults &results, const QString &courseName, QDate date);

// Writes the overview as a PDF file, whole or not at all.
common::Outcome writeClassOverviewPdf(const QString &file, const ClassResults &results, const QString &courseName, QDate date);

// Reads the class's results (see readClassResults) and writes their overview as of today.
common::Outcome exportClassOverview(const QString &file);

// Reads the class's results and prints their overview through the print dialog; false
// when the teacher cancelled it.
bool printClassOverview(QWidget *parent);

// The name at the head of the overview.
QString courseNameForReports();

// What the overview draws with, for the other printed reports: its font at a height in the
// device's pixels, and the colour of a passed percentage's mark (green 5, teal 4, orange 3).
QFont reportFontOfHeight(double pixelHeight, bool bold = false);
QColor overviewMarkColour(std::int32_t percentage);
