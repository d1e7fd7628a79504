#pragma once

#include <QString>

// One fault of a course as its author is told it: the file (relative to the course
// folder), the line where there is one (0: the file as a whole), the exercise it was found
// in where there is one, and what is wrong, in Russian, naming the file and line as the
// course's programs do.
struct CourseFault {
    QString file{};
    int line = 0;
    int section = 0;  // from 1; 0 for a fault of no section
    int exercise = 0; // from 1 within the section; 0 for a fault of no exercise
    QString what{};
    // Found in an exercise's material, whose messages name the file but not the exercise.
    bool inMaterial = false;
};

// The fault of a reader's message: the file and the line are the ones the message names
// first, else `file` as a whole.
CourseFault faultFromMessage(const QString &file, const QString &message);
