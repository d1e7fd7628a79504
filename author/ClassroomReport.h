#pragma once

#include "ClassroomCheck.h"

#include <QByteArray>
#include <QString>

// What `mirvell-course check --classroom` prints: a heading naming the folder, its file
// system and the account, then each trial a line, «Работает: …» or «Не работает: …» with
// what failed and, under it, the command that mends it, then a summary, in Russian; or,
// for tools, one JSON document with the same findings.
QString classroomReportText(const ClassroomCheck &check, const QString &folder);
QByteArray classroomReportJson(const ClassroomCheck &check, const QString &folder);
