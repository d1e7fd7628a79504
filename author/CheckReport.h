#pragma once

#include "CourseCheck.h"

#include <QByteArray>
#include <QString>

// What `mirvell-course check` prints: every fault a line, then a summary, in Russian; or,
// for tools, one JSON document with the same findings.
QString checkReportText(const CourseCheck &check, const QString &folder);
QByteArray checkReportJson(const CourseCheck &check, const QString &folder);
