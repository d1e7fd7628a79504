#pragma once

#include "Expected.h"
#include "MaterialFaults.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// An instruction for the pupil: UTF-8 text, one paragraph a line. A line starting with
// "- " is an item of a list; blank lines and lines starting with '#' are skipped.
struct Instruction {
    QStringList paragraphs;
};

// The first form tells every fault; the second fails with the first.
Instruction readInstruction(QByteArrayView bytes, const QString &shownName, MaterialFaults &faults);
common::Expected<Instruction> readInstruction(QByteArrayView bytes, const QString &shownName);
