#pragma once

#include "PupilReport.h"

#include <QRectF>
#include <QSizeF>

#include <cstddef>
#include <vector>

// Where the report on one pupil goes on its A4 portrait pages. Every page starts with the
// course's name, the date and the sheet's number, the pupil's names and a line on what the
// marks and the bars say; then rows: the table's heading row, sections and their
// exercises, then the list «Повторить».
inline constexpr int PupilReportRowsPerPage = 38;
// An exercise's chart shows a bar for each of its last attempts, this many at most.
inline constexpr int PupilReportBarsShown = 20;

enum class PupilReportColumn { Number, Title, Result, Mark, Date, Attempts };

struct PupilReportLayout {
    QRectF title;  // the course's name, the date and the sheet's number
    QRectF pupil;  // the pupil's names
    QRectF legend; // what the marks and the bars say
    QRectF body;   // the rows
    double rowHeight = 0;

    QRectF row(int rowOnPage) const;
    QRectF cell(int rowOnPage, PupilReportColumn column) const;
    // The bars' frame in the attempts' cell, and the note beside it (how many attempts).
    QRectF chart(int rowOnPage) const;
    QRectF chartNote(int rowOnPage) const;
    // The bar of the slot-th attempt shown (from 0, the oldest first).
    QRectF bar(int rowOnPage, int slot, std::int32_t percentage) const;
};
PupilReportLayout pupilReportLayout(QSizeF page);

// One row of a page. `index` is the section (Section, Exercise), the entry of the list to
// repeat (Repeat), or 1 for the list's heading on a page where the list goes on; `exercise`
// the exercise in its section.
struct PupilReportLine {
    enum class Kind { ColumnHeading, Section, Exercise, Gap, RepeatHeading, Repeat, NothingToRepeat };
    Kind kind = Kind::Section;
    std::size_t index = 0;
    std::size_t exercise = 0;

    bool operator==(const PupilReportLine &) const = default;
};
using PupilReportPage = std::vector<PupilReportLine>;

// The rows page by page: a page that goes on with the table starts with its heading row,
// one that goes on with the list to repeat with the list's heading; a section's row is
// never left alone at the foot of a page, nor the list's heading. `rowsPerPage` is 4 at
// least.
std::vector<PupilReportPage> pupilReportPages(const PupilReport &report, int rowsPerPage = PupilReportRowsPerPage);
