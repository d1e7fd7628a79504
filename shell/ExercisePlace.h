#pragma once

#include "Expected.h"

#include <QString>

#include <cstdint>

// One exercise of the course by its place, as a course author names it: the section and
// the exercise within it, each numbered from 1 in the order of the course file.
struct ExercisePlace {
    std::int32_t section = 0;
    std::int32_t exercise = 0;

    // "2.3"
    QString text() const;

    friend bool operator==(const ExercisePlace &, const ExercisePlace &) = default;
};

// Reads "SECTION.EXERCISE" ("2.3"); fails, in Russian and naming the text, for anything
// else: no dot, a part that is no whole number from 1 on, signs, spaces.
common::Expected<ExercisePlace> readExercisePlace(const QString &text);
