#pragma once

#include "Expected.h"
#include "ResultPeriod.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the teacher's program makes from its command line instead of showing its windows:
//   --export FILE.csv                     the class's results for a spreadsheet
//   --overview FILE.pdf                   the class overview to print
//   --marks FILE.csv [--from D] [--to D]  the sections' marks for the school register,
//                                         of the results dated in the period (YYYY-MM-DD)
//   --pupil-report NAME FILE.pdf          the report on one pupil for the parents
// in the course folder where it runs (or the one `--course DIR` names).
struct ClassReportRequest {
    enum class Kind { Export, Overview, Marks, PupilReport };
    Kind kind = Kind::Export;
    QString file;         // absolute
    QString courseFolder; // empty: the current folder
    ResultPeriod period;  // Marks only
    QString pupil;        // PupilReport only: the pupil as the journal names them
};

// Empty when no report is asked for; a failure (in Russian) for an option without its
// file (or name, or date), a date that is no date or a period that ends before it begins,
// two reports at once, a period for another report than the marks, or an option the
// program does not know.
common::Expected<std::optional<ClassReportRequest>> readClassReportRequest(const QStringList &arguments);

// Runs the teacher's program for a report when its arguments ask for one: opens the
// course database and the user list, writes the file and closes them again. The exit
// code (2 for a wrong command line, 1 when the report could not be made), or empty when no
// report is asked for. Needs no display.
std::optional<int> runClassReportIfAsked(int &argc, char **argv);
