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

// Reads the course file: a JSON document (UTF-8) whose "sections" each have a "title"
// and "exercises"; every exercise has "title", "kind", "disk", and optionally "folder",
// "reference", "files" (up to six names) and "reserved" (hex bytes of the ranges at
// offsets 0, 524 and 1040). A failure names the file, the section, the exercise and
// the field.
common::Expected<Course> readCourseFile(const QByteArray &json, const QString &fileName);
