#pragma once

#include "ClassResults.h"
#include "Expected.h"
#include "ResultPeriod.h"

#include <QByteArray>
#include <QString>

// The class's marks for the school register: one row per pupil (the name in the journal
// and the name the pupil sees), one column per section, each cell the section's mark as
// the register takes it. A pupil whose results cannot be read has one row saying so.
// Written as the results table is (classResultsCsv): UTF-8, ';', quoted where needed.

// The register's cell of one pupil and section: "5", "4", "3" or "2" for a section completed
// with a percentage, «зач» or «незач» for one marked by pass and fail; empty for a section
// not completed, completed without a mark, or completed on a day outside `period`.
QString registerMarkOf(const PupilResults &pupil, const ClassSection &section, const ResultPeriod &period);

QByteArray registerMarksCsv(const ClassResults &results, const ResultPeriod &period);

// Reads the class's results (see readClassResults) and writes their marks to `file`, whole
// or not at all. The failure, in Russian, names the file.
common::Outcome exportRegisterMarks(const QString &file, const ResultPeriod &period);
