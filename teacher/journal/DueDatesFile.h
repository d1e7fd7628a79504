#pragma once

#include "DueDateList.h"
#include "Expected.h"
#include "FileLock.h"

#include <QDate>
#include <QString>

#include <chrono>
#include <cstdint>
#include <map>

// The sections' due dates of a course folder, DueDates.txt (DueDateList.h), which the
// teacher sets in the journal. Several teachers' computers may set dates at once: each
// change reads the file afresh, changes the one section and writes the file whole, under
// a lock (DueDates.lock) as the pupils' list is changed, so that no change made elsewhere
// is lost. Only the teacher's programs read the file; the pupils' course never does.
// Failures are said in Russian, naming the file.
class DueDatesFile {
public:
    // A change takes a moment: the usual wait outlasts the lock of a computer that went off.
    explicit DueDatesFile(QString courseFolder, std::chrono::milliseconds lockWait = FileLock::UsualWait);

    QString fileName() const;
    QString lockFile() const;

    // No dates when the file is not there.
    common::Expected<std::map<std::int32_t, QDate>> read() const;
    // Sets the section's date; an invalid date takes it away.
    common::Outcome set(std::int32_t section, QDate due);

private:
    common::Expected<DueDateList> readList() const;
    common::Outcome write(const QByteArray &bytes) const;

    QString m_courseFolder;
    std::chrono::milliseconds m_lockWait;
};
