#pragma once

#include "ReportFile.h"

// What one session changed in a pupil's report: the records it stored, and for each of
// them the record as the session had read it (none for a node that had no result then).
// Both are needed to merge the changes later as the session's own save would have.
struct SessionChanges {
    ProgressRecords stored;
    ProgressRecords asRead;
};

// As a file: `stored` as a progress file, directly followed by `asRead` as another.
QByteArray sessionChangesBytes(const SessionChanges &changes);

// Fails, saying why, when either part is not a progress file or `asRead` names a node
// that `stored` does not.
common::Expected<SessionChanges> readSessionChanges(QByteArrayView bytes);
