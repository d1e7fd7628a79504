#pragma once

#include "Attempt.h"
#include "AttemptJson.h"
#include "Expected.h"
#include "FileLock.h"


#include <QDate>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

// What a reading of the answer log found: every attempt that could be read, oldest first,
// and one line for each that could not ("Answers.jsonl, line 7: not JSON ...").
struct AnswerLogReading {
    std::vector<Attempt> attempts;
    QStringList problems;
};

// The attempts of a log as the journal lists them: the head of each, and where its line
// lies, to be read whole from the file when it is looked at. Only the heads stay in memory,
// so that a class of long logs costs little more than reading them once.
struct AnswerLogIndex {
    struct Entry {
        AttemptHead head;
        int file = 0; // in `files`
        qsizetype offset = 0;
        qsizetype length = 0;
    };
    QStringList files;           // the archives, oldest first, then the log
    std::vector<Entry> attempts; // oldest first
    QStringList problems;

    // Reads the entry's line again; fails when the file changed meanwhile.
    common::Expected<Attempt> attempt(const Entry &entry) const;
};

// A pupil's answer log, in the pupil's folder:
//   Answers.jsonl              one attempt a line, the newest last
//   Answers.lock               present while an attempt is appended
//   Answers-<yyyy-MM-dd>.jsonl the oldest attempts, moved out of the log on that day when
//                              it outgrew its cap
// Several workstations may append to one folder at once: each appends under the lock and
// syncs the file before letting go. A damaged line (a write cut off, a hand edit) costs
// that line alone. An attempt that cannot be appended waits on this computer
// (WaitingAttempts.h) and goes in with the next one that can. Every file made in the folder
// is shared with the class's group like the folder (SharedFolderModes.h).
class AnswerLog {
public:
    struct Limits {
        std::int64_t capBytes = 4 * 1024 * 1024;
        std::chrono::milliseconds lockWait = FileLock::UsualWait;
    };

    explicit AnswerLog(QString folder); // host path of the pupil's folder
    AnswerLog(QString folder, Limits limits);

    QString currentFile() const;
    QString lockFile() const;
    QString archiveFile(QDate day) const;

    // Appends the attempt, after those that waited on this computer; when the log would
    // grow past its cap, its oldest attempts go to the archive of today first, so that it
    // keeps about half the cap. A failure says why in Russian, and where the attempt waits.
    common::Outcome append(const Attempt &attempt, QDate today = QDate::currentDate()) const;

    // The archives, oldest first, then the log. Never fails: what cannot be read is a problem.
    AnswerLogReading read() const;
    // The log alone, without its archives.
    AnswerLogReading readCurrent() const;
    // The heads of every attempt, archives included, for a quick overview.
    AnswerLogIndex index() const;
    // The same from a listing of the folder just taken: every file's name and size.
    AnswerLogIndex index(const std::vector<std::pair<QString, qint64>> &folderFiles) const;

private:
    common::Outcome appendToLog(const QByteArray &line, QDate today) const;
    common::Outcome rollOver(QDate today) const;
    QStringList archiveNames() const;
    // The archives by name, oldest first, then the log, each with its size; from the
    // folder's files, or from a listing of the folder.
    std::vector<std::pair<QString, qint64>> logFiles() const;
    static std::vector<std::pair<QString, qint64>> logFilesAmong(const std::vector<std::pair<QString, qint64>> &files);

    QString m_folder;
    Limits m_limits;
};

// Reads the attempts of one file of the log; `shownName` names it in the problems.
void readAttemptFile(const QString &path, const QString &shownName, AnswerLogReading &into);
