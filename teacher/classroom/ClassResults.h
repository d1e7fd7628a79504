#pragma once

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
    QString problem; // why the results cannot be shown; empty when they can
    // [section - 1][item]: item 0 is the section's own record, then its exercises.
    std::vector<std::vector<NodeResult>> results;

    bool readable() const { return problem.isEmpty(); }
    const NodeResult &result(std::int32_t section, std::int32_t item) const;
};

struct ClassResults {
    std::vector<ClassSection> sections;
    std::vector<PupilResults> pupils; // in the order of the pupil list
};

// Reads the course outline from the course database and every pupil of the user list
// through the progress service, one pupil at a time; both must be open in the process. A
// pupil whose report cannot be read is kept with the problem, and the others are read all
// the same. Never writes a pupil's progress.
ClassResults readClassResults();

// The school mark of a result, as the course's mark pictures show it: "5", "4", "3" or "2"
// for a percentage, «зачет» or «незачет», empty for a result without a mark.
QString schoolMarkText(std::uint8_t kindRes, std::int32_t markRes);
