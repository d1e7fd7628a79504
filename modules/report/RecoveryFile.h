#pragma once

#include "Expected.h"
#include "ProgressFolder.h"
#include "SessionChanges.h"

#include <QString>

#include <optional>

// Where a session's changes wait when they could not be saved into the pupil's folder:
// <recovery folder>/<name of the pupil's folder>.rep (RecoveryPlace.h), beside a .txt that
// names the pupil's folder for whoever looks. It is per user and per machine; the next
// reading of that folder on this machine merges it in.
class RecoveryFile {
public:
    explicit RecoveryFile(const QString &pupilFolder); // canonical host path

    QString path() const;
    QString descriptionPath() const;

    // Nothing when there is no recovery file; a failure when it cannot be read or is
    // damaged (it is then left where it is, for a person to look at).
    std::optional<common::Expected<SessionChanges>> read(FileContent &content) const;

    // Keeps `changes`; when the file holds changes that this session has not merged
    // (`merged` is what it held otherwise), both are kept. Gives what the file holds
    // now.
    common::Expected<FileContent> keep(const SessionChanges &changes, const FileContent &merged, const QString &reason) const;

    // Removes the file if it still holds what was merged.
    void removeIfMerged(const FileContent &merged) const;

private:
    QString folder() const;
    QString lockFile() const;

    QString m_pupilFolder;
    QString m_name;
};
