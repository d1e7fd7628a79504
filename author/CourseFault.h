#pragma once

#include <QString>

// One fault of a course as its author is told it: the file (relative to the course
// folder), the line where there is one (0: the file as a whole) and what is wrong, in
// Russian, naming the file and line as the course's programs do.
struct CourseFault {
    QString file;
    int line = 0;
    QString what;
};

// The fault of a reader's message: the file and the line are the ones the message names
// first, else `file` as a whole.
CourseFault faultFromMessage(const QString &file, const QString &message);
