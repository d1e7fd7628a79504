#pragma once

#include "Expected.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// Adds an exercise to the course in the current folder, as `mirvell-course add` does: at the
// end of its section, with a folder of its own on disk 1 of the course and the starter
// material of its kind (StarterMaterial.h). The course file is changed only by appending
// the exercise (CourseFileEdit.h) and written whole or not at all. A kind that builds on
// the recording of an earlier exercise (9, 11, 13) refers to the section's last exercise
// that records the pupil.
struct ExerciseRequest {
    std::uint8_t kind = 0; // one of the table of exercise kinds
    QString variant{};     // one of the kind's variants, or empty
    QString title{};
    int section = 0;       // from 1; 0 for the last section
};

struct AddedExercise {
    int section = 0;
    int number = 0;            // within the section, from 1
    QString folder{};          // course path of the exercise's folder, from the course folder
    QStringList files{};       // the material files, relative to the folder
    int reference = 0;         // the exercise it builds on; 0 for none
    bool soundsToMake = false; // its material names sounds that `speak` makes
};

// Fails, changing nothing, saying why in Russian.
common::Expected<AddedExercise> addExercise(const ExerciseRequest &request);
