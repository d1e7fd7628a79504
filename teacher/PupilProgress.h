#pragma once

#include "ReportFile.h"

#include <QString>

// A pupil's progress as the teacher's programs show it, read from the pupil's folder
// while the pupil may be working: Progress.rep read directly and read only, its copy
// Progress.bak when it is damaged. Nothing in the folder is ever written, renamed or
// recovered: that is the course's business when the pupil next starts it.
struct PupilProgress {
    enum class State {
        Read,       // Progress.rep, or none yet: a pupil who has done nothing
        FromCopy,   // Progress.rep is damaged: its copy Progress.bak is shown
        CopyForMissing, // Progress.rep is missing, Progress.bak is there: it is shown
        Damaged,    // Progress.rep is damaged and there is no sound copy
        NoAccess,   // the teacher's account may not read the folder or the file
        NoFolder,   // the pupil's folder is not there
        Unreadable, // anything else that keeps the file from being read
    };

    State state = State::Read;
    ProgressRecords records; // Read and the copy's states
    QString reason;          // in Russian, naming the file: what is wrong, and for a copy what is shown
    QString remedy;          // NoAccess: what gives access, with the command (accessAdvice)

    bool hasResults() const { return state == State::Read || isFromCopy(); }
    bool isFromCopy() const { return state == State::FromCopy || state == State::CopyForMissing; }
};

// `folder` is the host path of the pupil's folder.
PupilProgress readPupilProgress(const QString &folder);

// The state in a word or two, as a cell shows it: «нет доступа», «повреждён», ...; empty
// for Read.
QString progressStateWord(PupilProgress::State state);

// Why a progress file's bytes are no progress file, in Russian.
QString progressFaultText(const ProgressFileFault &fault);
