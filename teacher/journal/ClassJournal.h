#pragma once

#include "AnswerLog.h"
#include "JournalCell.h"
#include "PupilProgress.h"
#include "U_ReportDataType.h"

#include <QByteArray>
#include <QDate>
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
    PupilProgress::State state = PupilProgress::State::Read;
    QString problem;    // why the pupil's results cannot be shown; empty when they can
    QString remedy;     // what gives access to a folder the teacher may not read
    QString note;       // what is shown instead of a damaged progress file (its copy's results)
    std::map<NodeKey, TRecReport> results;
    AnswerLogIndex log;
    std::map<NodeKey, std::vector<int>> attemptsByNode; // into log.attempts, oldest first
    std::vector<FolderFile> folderState; // the folder's files as they were when read

    bool readable() const { return problem.isEmpty(); }
    TRecReport result(std::int32_t section, std::int32_t item) const;
    std::vector<AttemptHead> attemptHeads(std::int32_t section, std::int32_t exercise) const;
};

// The class journal's data: every pupil of the list with the course's results, read
// from the pupils' folders (readPupilProgress) and their answer logs one pupil at a time,
// and the sections' due dates of the course folder (DueDatesFile). It never writes: no
// report is saved, set aside or recovered, no log appended. A pupil whose files cannot be
// read is kept with its problem, and the others are read all the same.
class ClassJournal {
public:
    // Reads the course's outline from the course database, the due dates of the course
    // folder (the current folder unless set), then every pupil of `pupilList` (entries
    // separated by byte 13, as the user list gives them).
    void load(std::string_view pupilList);
    void setCourseFolder(const QString &folder) { m_courseFolder = folder; }

    // Reads again every pupil whose folder changed since it was read (a save by any
    // workstation), and one the teacher may not read whose state changed; the numbers of
    // the pupils read again. The due dates are read again too: when they changed, every
    // pupil counts as read again.
    std::vector<int> refresh();
    // Reads the due dates again; true when they changed.
    bool readDueDates();

    const std::vector<JournalSection> &sections() const { return m_sections; }
    const std::vector<JournalPupil> &pupils() const { return m_pupils; }
    const QString &courseFolder() const { return m_courseFolder; }

    // The sections' due dates; why the file of them was refused, empty when it was not.
    const std::map<std::int32_t, QDate> &dueDates() const { return m_dueDates; }
    QDate dueDate(std::int32_t section) const;
    const QString &dueDatesProblem() const { return m_dueDatesProblem; }

    // The cell of one pupil for an exercise; item 0 is the section as a whole: its own
    // record, its state, and every attempt at its exercises. Each carries its section's
    // standing against the due date as of the day the journal was last read or refreshed.
    JournalCell cell(int pupil, std::int32_t section, std::int32_t item) const;
    SectionState sectionState(int pupil, std::int32_t section) const;

private:
    void readOutline();
    JournalPupil readPupil(const QByteArray &entry) const;
    const JournalSection *sectionOf(std::int32_t section) const;

    QString m_courseFolder;
    std::vector<JournalSection> m_sections;
    std::vector<JournalPupil> m_pupils;
    std::map<std::int32_t, QDate> m_dueDates;
    QString m_dueDatesProblem;
    QDate m_today; // the day the cells' standing against the due dates is told for, as last read
};
