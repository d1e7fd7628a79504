#pragma once

#include "AnswerKey.h"
#include "Expected.h"
#include "MaterialFaults.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

// A file of right answers: one question's answers a line, in the order of the questions,
// up to the key format's limit of right answers separated by tabs; blank lines and lines
// starting with '#' are skipped. Each right answer may be written in the compact form of
// KeyPattern.h, which stands for several; each answer it stands for is at most the
// format's length of an answer, and says something besides punctuation.

struct KeyLine {
    int line = 0; // in the key file
    AnswerKey key;
    bool faulty = false; // refused: its fault is told, and it stands in its place with no answer
};

// The first form tells every fault and keeps a refused line in its place; the second fails
// with the first.
std::vector<KeyLine> readKeyLines(QByteArrayView bytes, const QString &shownName, MaterialFaults &faults);
common::Expected<std::vector<KeyLine>> readKeyLines(QByteArrayView bytes, const QString &shownName);
