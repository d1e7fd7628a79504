#pragma once

#include "ReportFile.h"
#include "TemporaryCourse.h"

#include <QByteArray>
#include <QString>

#include <string>

// A class for the journal's tests: the test doubles give the course's outline and the
// pupils' list; each pupil's folder, Pupils/<entry>, is real, with the files the test
// writes into it. The journal reads those files itself.
class JournalScratch {
public:
    JournalScratch();

    // Adds the pupil to the list with a folder of their own, without a progress file.
    void addPupil(const std::string &entry);
    // The pupil's progress file (Progress.rep) holding `records`.
    void writeProgress(const std::string &entry, const ProgressRecords &records, const char *file = ProgressFileName) const;
    void writeFile(const std::string &entry, const QString &file, const QByteArray &bytes) const;
    QString folder(const std::string &entry) const;

    TemporaryCourse course;
};

// A stored result of the kind and mark on a day of March 2026.
TRecReport storedOn(std::uint8_t kind, std::int32_t mark, int dayOfMarch = 2);
