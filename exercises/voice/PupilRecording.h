#pragma once

#include "Expected.h"
#include "RecordingTakes.h"
#include "U_ReportDataType.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class WavWriter;
}

// The pupil's recording of one exercise, in the file that the progress record's FileRes1
// names: the pupil's latest take of each phrase (RecordingTakes.h). A new take of a phrase
// replaces the phrase's old one and keeps the others; the file is only ever replaced whole.
// A take is recorded into a file of its own and merged into the recording only once it is
// kept, under a lock on the recording and from the file as it is then, so that two
// sessions of one pupil (two computers on one network folder) keep each other's takes.
//
// A take being kept lies whole beside the recording first, as
// <recording>.take<phrase>-<number>-<process>-<computer>, until it is merged: a session
// that ends before the merge has finished leaves it there, and the next take kept in that
// folder merges it, once its writer cannot still be at work (FileLock::StaleAfter), and
// clears what such a session left half written.
class PupilRecording {
public:
    enum class State {
        Absent,     // no file yet
        Phrases,    // the takes of the phrases
        Whole,      // a sound without phrase marks: it can only be played whole
        Unreadable, // not a sound this program can play; `problem` says why
    };

    explicit PupilRecording(const QString &coursePath);

    // Looks at the file as it is now.
    void load();

    const QString &coursePath() const { return m_coursePath; }
    const QString &hostPath() const { return m_hostPath; }
    State state() const { return m_state; }
    const QString &problem() const { return m_problem; }
    const std::vector<Take> &takes() const { return m_takes; }
    std::optional<Take> take(int phrase) const;
    std::int64_t frames() const { return m_frames; }

    // The file of a new take of `phrase` (from 1): a sound of its own, apart from the
    // recording, to be at most takeFrameLimit(phrase) frames long. The recording stays as
    // it is until the take is kept.
    common::Expected<std::unique_ptr<platform::WavWriter>> beginTake(int phrase) const;
    std::int64_t takeFrameLimit(int phrase) const;

    // Puts a finished take (the file that beginTake's writer committed) in place of the
    // phrase's earlier take: under the recording's lock, the recording is read again and
    // written whole with the takes it holds then. The take's own file is removed whatever
    // happens; the recording is then looked at again, so it shows what the file holds.
    // The failure says why in Russian.
    common::Outcome keepTake(int phrase, const QString &takeHostPath);
    // Removes the file of a take that is not kept.
    static void dropTake(const QString &takeHostPath);

private:
    std::vector<Take> keptBeside(int phrase) const;
    common::Expected<QString> placeBeside(int phrase, const QString &takeHostPath) const;
    common::Outcome mergeTake(int phrase, const QString &takeHostPath, const QString &placed);
    common::Outcome mergeInto(int phrase, const QString &takeHostPath);
    void takeLeftovers(const QString &placed);
    void takeLeftoversOfOtherRecordings() const;

    QString m_coursePath;
    QString m_hostPath;
    State m_state = State::Absent;
    QString m_problem;
    std::vector<Take> m_takes;
    std::int64_t m_frames = 0;
    bool m_ownFormat = false; // the recorder's rate and channels: its takes can be kept
};

// For MIRVELL_DRILL_SCRIPT: a recording of half a second of silence as the take of the
// first phrase, in the file that FileRes1 names, so that the exercises built on a
// recording have one to play.
bool writeScriptedRecording(const TRecReport &record);
