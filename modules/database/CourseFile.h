#pragma once

#include "Expected.h"
#include "U_DataBaseType.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct CourseSection {
    TRecNode node; // item 0: only the title is filled
    std::vector<TRecNode> exercises;
};

struct Course {
    std::vector<CourseSection> sections;
};

// One fault of the course file.
struct CourseFileFault {
    int section = 0;  // from 1; 0 for the file as a whole
    int exercise = 0; // from 1 within the section; 0 for the section as a whole
    QString field;    // as the file names it ("kind", "files[1]", "reserved.0"); empty for none
    int line = 0;     // for a file that is not JSON: where it stops being JSON, from 1
    int character = 0;
    QString message;  // naming the file, the section, the exercise and the field
};

// The course file read through to its end, for its author: every fault in the order of the
// file, and every section and exercise in its place, a faulty one as far as it was read.
struct CourseFileInspection {
    Course course;
    std::vector<CourseFileFault> faults;

    // Whether exercise `exercise` of section `section` (both from 1) has no fault of its own.
    bool isFaultless(int section, int exercise) const;
};

// Reads the course file: a JSON document (UTF-8) whose "sections" each have a "title"
// and "exercises"; every exercise has "title", "kind", "disk", and optionally "folder",
// "reference", "files" (up to six names), "variant" and "reserved" (hex bytes of the
// ranges at offsets 0, 524 and 1040).
CourseFileInspection inspectCourseFile(const QByteArray &json, const QString &fileName);

// The same reading for the course's programs, which take a course only without a fault:
// a failure is the first fault's message.
common::Expected<Course> readCourseFile(const QByteArray &json, const QString &fileName);
