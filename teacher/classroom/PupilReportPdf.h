#pragma once

#include "ClassResults.h"
#include "Expected.h"
#include "GradedAttempts.h"
#include "PupilReport.h"

#include <QDate>
#include <QString>

class QPagedPaintDevice;

// The report on one pupil for the parents, to print: A4 portrait, in Russian, readable on
// a printer without colour (marks in digits and words, the bars of passed and failed
// attempts apart in lightness as well). Its pages as PupilReportLayout.h lays them out.

// Paints every page; the device is set to A4 portrait first.
void paintPupilReport(QPagedPaintDevice &device, const PupilReport &report);

// Writes the report as a PDF file, whole or not at all.
common::Outcome writePupilReportPdf(const QString &file, const PupilReport &report);

// The report on the pupil whom the journal names `key`, with each exercise's attempts as
// `attempts` reads them from the pupil's folder. Fails, in Russian, for a name the list
// does not have and for a pupil whose results cannot be read.
common::Expected<PupilReport> pupilReportFor(const ClassResults &results, const QString &key,
                                             const GradedAttemptReader &attempts, const QString &courseName, QDate date);

// Reads the class's results (see readClassResults) and the pupil's answer log, and writes
// the report on the pupil as of today.
common::Outcome exportPupilReport(const QString &file, const QString &key);
