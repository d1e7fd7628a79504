#pragma once

#include "AnswerLog.h"
#include "JournalCell.h"
#include "U_ReportDataType.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <string_view>
#include <utility>
#include <vector>

// The course as the journal shows it: its sections and their exercises.
struct JournalExercise {
    std::int32_t exercise = 0;
    QString title;
    std::uint8_t kind = 0;
};

struct JournalSection {
    std::int32_t section = 0;
    QString title;
    std::vector<JournalExercise> exercises;
};

// A file of a pupil's folder, by name, size and time of change (nanoseconds since the epoch).
struct FolderFile {
    QString name;
    qint64 size = 0;
    qint64 changed = 0;

    bool operator==(const FolderFile &) const = default;
};
// What a pupil's folder holds, by name, without the locks of writers at work: a different
// answer means a file was written since.
std::vector<FolderFile> folderFilesOf(const QString &folder);

// One pupil as last read: the stored results of every node, and the answer log's index.
struct JournalPupil {
    using NodeKey = std::pair<std::int32_t, std::int32_t>;

    QString name;       // as the pupil list shows it
    QByteArray entry;   // the pupil list's entry, code page 1251
    QString folder;     // host path of the pupil's folder; empty when the list has none
    QString problem;    // why the pupil's results cannot be shown; empty when they can
    std::map<NodeKey, TRecReport> results;
    AnswerLogIndex log;
    std::map<NodeKey, std::vector<int>> attemptsByNode; // into log.attempts, oldest first
    std::vector<FolderFile> folderState; // the folder's files as they were when read

    bool readable() const { return problem.isEmpty(); }
    TRecReport result(std::int32_t section, std::int32_t item) const;
    std::vector<AttemptHead> attemptHeads(std::int32_t section, std::int32_t exercise) const;
};

// The class journal's data: every pupil of the list with the course's results, read
// through the progress service and the answer log one pupil at a time. It never writes:
// no report is saved, no log appended. A pupil whose files cannot be read is kept with
// its problem, and the others are read all the same.
class ClassJournal {
public:
    // Reads the course's outline from the course database, then every pupil of `pupilList`
    // (entries separated by byte 13, as the user list gives them).
    void load(std::string_view pupilList);

    // Reads again every pupil whose folder changed since it was read (a save by any
    // workstation); the numbers of the pupils read again.
    std::vector<int> refresh();

    const std::vector<JournalSection> &sections() const { return m_sections; }
    const std::vector<JournalPupil> &pupils() const { return m_pupils; }

    // The cell of one pupil for an exercise; item 0 is the section as a whole: its own
    // record, and every attempt at its exercises.
    JournalCell cell(int pupil, std::int32_t section, std::int32_t item) const;

private:
    void readOutline();
    JournalPupil readPupil(const QByteArray &entry) const;

    std::vector<JournalSection> m_sections;
    std::vector<JournalPupil> m_pupils;
};
