#pragma once

#include "Expected.h"
#include "ReportFile.h"

#include <QString>

#include <optional>

// A file as read, so that a later reading can tell whether it was replaced since. The
// bytes themselves, not a digest: comparing them costs less than hashing them.
struct FileContent {
    bool present = false;
    QByteArray bytes; // empty when the file could not be read

    bool operator==(const FileContent &) const = default;
};

struct ProgressFileReading {
    enum class State { Absent, Good, Damaged, Unreadable };

    State state = State::Absent;
    FileContent content; // Good: checked with checkProgressFile
    QString problem; // Damaged, Unreadable: what is wrong, naming the file
};

// The files the progress service keeps in a pupil's folder:
//   Progress.rep                 the report
//   Progress.bak                 the report as it was before the last save (second generation)
//   Progress.lock                present while a save runs
//   Progress.damaged-<time>.rep  a damaged report, set aside and never deleted
//   Progress-recovery.txt        one line for each time a report had to be recovered
// and, only while a save runs, Progress.rep.XXXXXX (the new report before it takes its
// name), Progress.bak.new and Progress.bak.XXXXXX (the second generation before it takes its).
// Every file it makes is shared with the class's group like the folder (SharedFolderModes.h).
class ProgressFolder {
public:
    explicit ProgressFolder(QString path); // canonical host path

    const QString &path() const { return m_path; }
    QString currentFile() const;
    QString previousFile() const;
    QString lockFile() const;
    QString notesFile() const;

    // Reads at most the largest report a course can fill; a larger file or one that
    // cannot be read to its end is damaged. Only a file that cannot be opened is
    // unreadable.
    ProgressFileReading readCurrent() const;
    ProgressFileReading readPrevious() const;

    // True when the report still holds exactly `content` (or is still absent). Compares
    // piece by piece, so the common case of an unchanged report costs no second copy.
    bool currentHolds(const FileContent &content) const;

    // Renames the report to Progress.damaged-<local date and time>.rep; gives that name.
    common::Expected<QString> setCurrentAside() const;

    // Replaces the report with `bytes` atomically and durably. With `goodCurrent` (the
    // bytes of the good report being replaced), that report becomes the second generation.
    common::Outcome writeCurrent(const QByteArray &bytes, const QByteArray *goodCurrent) const;

    // Appends a dated line to Progress-recovery.txt, where a teacher finds it; false
    // when it cannot be written.
    bool addNote(const QString &text) const;

    // Under the lock: what saves that ended in the middle left (the stale-lock time
    // ago or more) is cleared, the recordings' unfinished new files with it. A new report that such a save wrote whole, newer than the
    // report, takes the report's place, as that save would have made it; its name then.
    std::optional<QString> finishInterruptedSave() const;

private:
    common::Outcome keepAsPrevious(const QByteArray &goodCurrent) const;

    QString m_path;
};

ProgressFileReading readProgressFileAt(const QString &fileName);
