#pragma once

#include "Expected.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// An instruction for the pupil: UTF-8 text, one paragraph a line. A line starting with
// "- " is an item of a list; blank lines and lines starting with '#' are skipped.
struct Instruction {
    QStringList paragraphs;
};

common::Expected<Instruction> readInstruction(QByteArrayView bytes, const QString &shownName);
