#pragma once

#include "ReportFile.h"

#include <QString>

// A progress file as a reader that must never change a pupil's folder finds it: opened
// for reading only, never locked, renamed or recovered. The teacher's programs read the
// pupils' progress this way while the pupils work.
struct ReadOnlyProgressFile {
    enum class State {
        Absent,
        Good,
        Damaged,    // `fault`, or `error` when it could not be read to its end
        NoAccess,   // the account may not open it (or reach it): `error`
        Unreadable, // it cannot be opened for another reason: `error`
    };

    State state = State::Absent;
    ProgressRecords records; // Good
    ProgressFileFault fault; // Damaged by its bytes
    bool tooLarge = false;   // Damaged: larger than the largest report, so never read in
    int error = 0;           // errno
    qint64 size = 0;
    qint64 modified = 0; // seconds since the epoch, when present
};

ReadOnlyProgressFile readProgressFileReadOnly(const QString &path);
