#pragma once

#include "ReportFile.h"

#include <QString>

#include <optional>
#include <stdexcept>

// A save that failed; the previous progress file is left whole.
class ProgressSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The progress report of one pupil at a time: loaded from the pupil's folder, changed
// record by record, and saved atomically back to that same folder only.
class ProgressStore {
public:
    enum class ReadResult : std::int32_t { Loaded = 0, NoFolder = 1, Unreadable = 2, Damaged = 3 };

    // Loads the report of a host folder; a folder without a report gives an empty one.
    // On failure nothing stays loaded and `error()` says what failed.
    ReadResult read(const QString &folder);

    // Writes the loaded report if it was loaded from `folder`; does nothing when no
    // report is loaded. Throws ProgressSaveError for another folder or a failed write.
    void save(const QString &folder) const;

    bool isLoaded() const { return m_loaded.has_value(); }
    TRecReport record(NodeKey node) const; // all zero for a node without a result
    // Keeps the record of a course node in the loaded report; false, keeping nothing,
    // when no report is loaded or the pair names no node (see isCourseNode).
    bool setRecord(NodeKey node, const TRecReport &record);
    const QString &error() const { return m_error; }

private:
    struct LoadedReport {
        QString folder; // canonical host path
        ProgressRecords records;
    };

    std::optional<LoadedReport> m_loaded;
    QString m_error;
};
