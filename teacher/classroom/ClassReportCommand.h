#pragma once

#include "Expected.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the teacher's program makes from its command line instead of showing its windows:
//   --export FILE.csv     the class's results for a spreadsheet
//   --overview FILE.pdf   the class overview to print
// in the course folder where it runs (or the one `--course DIR` names).
struct ClassReportRequest {
    enum class Kind { Export, Overview };
    Kind kind = Kind::Export;
    QString file;         // absolute
    QString courseFolder; // empty: the current folder
};

// Empty when no report is asked for; a failure (in Russian) for an option without its
// file, two reports at once, or an option the program does not know.
common::Expected<std::optional<ClassReportRequest>> readClassReportRequest(const QStringList &arguments);

// Runs the teacher's program for a report when its arguments ask for one: opens the
// course database and the user list, writes the file and closes them again. The exit
// code, or empty when no report is asked for. Needs no display.
std::optional<int> runClassReportIfAsked(int &argc, char **argv);
