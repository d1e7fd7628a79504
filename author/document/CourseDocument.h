#pragma once

#include "Expected.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The course file as an author edits it: its sections and their exercises with every field
// the file may give, read from the file's JSON and written back in the layout of the
// course's own files (two spaces an indent, the fields in the order below). Values are kept
// as written, even those the course would refuse (a kind that does not exist, a text that
// code page 1251 cannot hold): the course file's own reader tells what is wrong with them.

struct ExerciseEntry {
    QString title;
    int kind = 1;
    QString variant;            // empty: the kind's own exercise
    int disk = 1;
    QString folder;             // on the disk, from its root: "\Unit1\Intro"
    QStringList files;          // FileName1 onwards, as the file names them ("" keeps a place)
    std::optional<int> reference;
    QJsonObject reserved;       // hex bytes by offset, for modules that use them

    bool operator==(const ExerciseEntry &) const = default;
};

struct SectionEntry {
    QString title;
    std::vector<ExerciseEntry> exercises;

    bool operator==(const SectionEntry &) const = default;
};

class CourseDocument {
public:
    // The course file's document, or why it cannot be shown as sections and exercises (not
    // JSON, or not of that shape); the message names the file.
    static common::Expected<CourseDocument> read(const QByteArray &json, const QString &fileName);

    QByteArray write() const;

    // Changes of the course's order. An exercise built on an earlier one's recording keeps
    // pointing at that exercise wherever it moves in their section; one whose exercise left
    // the section, or went, points at none (0), for the check to tell.
    struct Place {
        int section = 0;  // from 0
        int exercise = 0; // from 0, within the section
    };
    void insertSection(int at, SectionEntry section);
    void moveSection(int from, int to);
    void removeSection(int at);
    void insertExercise(Place at, ExerciseEntry exercise);
    // `to` is where the exercise stands once moved.
    void moveExercise(Place from, Place to);
    void removeExercise(Place at);

    std::vector<SectionEntry> sections;

    bool operator==(const CourseDocument &) const = default;
};
