#pragma once

#include "CourseCheck.h"

#include <QByteArray>
#include <QString>

// What `mirvell-course check` prints: every fault a line, then a summary, in Russian; or,
// for tools, one JSON document with the same findings, each fault with its file, line,
// section and exercise as fields of their own (null where it has none).
QString checkReportText(const CourseCheck &check, const QString &folder);
QByteArray checkReportJson(const CourseCheck &check, const QString &folder);

// A fault as a line of the text: a fault of an exercise's material, whose message names
// only the file, is followed by the exercise's place « [раздел N, упражнение M]».
QString checkReportLine(const CourseFault &fault);
