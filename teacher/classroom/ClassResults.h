#pragma once

#include "PupilProgress.h"
#include "SectionState.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// The class's results as the teacher's reports show them: the course's sections and
// exercises, and each pupil's stored result of every node.
struct ClassExercise {
    std::int32_t number = 0; // from 1, in menu order
    QString title;
};

struct ClassSection {
    std::int32_t number = 0; // from 1
    QString title;
    std::vector<ClassExercise> exercises;
};

// A stored result, without the parts of the record that no report shows.
struct NodeResult {
    std::uint8_t kind = 0; // KindRes
    std::int32_t mark = 0; // MarkRes
    double date = 0;       // DateBegin, days since 30 December 1899
};

struct PupilResults {
    QString key;     // the pupil list's entry
    QString name;    // shown to the pupil
    QString folder;  // the pupil's folder as the list names it (a course path)
    PupilProgress::State state = PupilProgress::State::Read;
    QString problem; // why the results cannot be shown; empty when they can
    QString remedy;  // what gives access to a folder the teacher may not read
    QString note;    // the results are a damaged file's copy's: what happened, what is shown
    // [section - 1][item]: item 0 is the section's own record, then its exercises.
    std::vector<std::vector<NodeResult>> results;

    bool readable() const { return problem.isEmpty(); }
    const NodeResult &result(std::int32_t section, std::int32_t item) const;
    // The section's state as the journal shows it (SectionState.h).
    SectionState sectionState(const ClassSection &section) const;
};

struct ClassResults {
    std::vector<ClassSection> sections;
    std::vector<PupilResults> pupils; // in the order of the pupil list
};

// Reads the course outline from the course database and every pupil of the user list
// from the pupil's folder, one pupil at a time (readPupilProgress: read only, a damaged
// file's copy shown for it); the database and the list must be open in the process. A
// pupil whose progress cannot be shown is kept with the problem («нет доступа»,
// «повреждён»), and the others are read all the same. Never writes, renames or recovers
// anything in a pupil's folder.
ClassResults readClassResults();

// The school mark of a result, as the course's mark pictures show it: "5", "4", "3" or "2"
// for a percentage, «зачет» or «незачет», empty for a result without a mark.
QString schoolMarkText(std::uint8_t kindRes, std::int32_t markRes);
