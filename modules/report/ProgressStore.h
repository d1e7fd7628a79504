#pragma once

#include "FileLock.h"
#include "ProgressFolder.h"
#include "ReportFile.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <stdexcept>

// A save that failed; the previous progress file is left whole, and what() says where
// the session's changes were kept instead.
class ProgressSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The progress report of one pupil at a time: loaded from the pupil's folder, changed
// record by record, and saved back to that same folder only. Other processes, here or
// on other machines, may save the same pupil meanwhile: a save merges with what they
// saved instead of overwriting it (see ProgressMerge.h), under a lock of the folder.
class ProgressStore {
public:
    enum class ReadResult : std::int32_t { Loaded = 0, NoFolder = 1, Unreadable = 2, Damaged = 3 };

    struct LockWaits {
        std::chrono::milliseconds save;     // a save waits this long for another one
        std::chrono::milliseconds setAside; // so does the reading that sets a damaged report aside
    };
    static const LockWaits DefaultLockWaits;

    explicit ProgressStore(LockWaits lockWaits = DefaultLockWaits);

    // Loads the report of a host folder; a folder without a report gives an empty one.
    // A damaged report is set aside and its second generation loaded; changes that an
    // earlier session of this machine could not save are merged in. On failure nothing
    // stays loaded and `error()` says what failed. `notices()` tells what was recovered.
    ReadResult read(const QString &folder);

    // Writes the loaded report if it was loaded from `folder`; does nothing when no
    // report is loaded. Throws ProgressSaveError for another folder, and for a failed
    // write after keeping the session's changes in the recovery file. Under the lock, it
    // first finishes or clears what saves that ended in the middle left in the folder.
    void save(const QString &folder);

    bool isLoaded() const { return m_loaded.has_value(); }
    TRecReport record(NodeKey node) const; // all zero for a node without a result
    // Keeps the record of a course node in the loaded report; false, keeping nothing,
    // when no report is loaded, the pair names no node (see isCourseNode) or the report
    // is full (see MaxProgressRecords).
    bool setRecord(NodeKey node, const TRecReport &record);
    const QString &error() const { return m_error; }
    const QStringList &notices() const { return m_notices; }

private:
    struct LoadedReport {
        ProgressFolder folder;
        QString givenPath;        // absolute, as the caller named it
        ProgressRecords read;     // the report as last read from or written to the folder
        FileContent readFile;     // Progress.rep then
        bool readFileGood = false;
        ProgressRecords stored;   // stored since then
        std::size_t newNodes = 0; // nodes of `stored` that `read` lacks
        FileContent recoveryMerged;
    };

    void setDamagedAsideOnReading(const ProgressFolder &pupil, ProgressFileReading &current);
    bool namesLoadedFolder(const QString &folder) const;
    common::Outcome save();
    void takeReportSavedElsewhere();
    common::Outcome setDamagedAside();
    common::Outcome writeWithStores();
    void mergeRecoveryFile();
    void notice(const QString &text);

    LockWaits m_lockWaits;
    std::optional<LoadedReport> m_loaded;
    QString m_error;
    QStringList m_notices;
};
