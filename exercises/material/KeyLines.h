#pragma once

#include "AnswerKey.h"
#include "Expected.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

// A file of right answers: one question's answers a line, in the order of the questions,
// as many as RightAnswersLimit right answers separated by tabs; blank lines and lines
// starting with '#' are skipped. Each right answer may be written in the compact form of
// KeyPattern.h, which stands for several; each answer it stands for is at most
// AnswerLengthLimit characters, and says something besides punctuation.
inline constexpr int RightAnswersLimit = 10;

struct KeyLine {
    int line = 0; // in the key file
    AnswerKey key;
};

common::Expected<std::vector<KeyLine>> readKeyLines(QByteArrayView bytes, const QString &shownName);

// The bytes of a key file; `coursePath` empty says that the exercise names no key.
common::Expected<QByteArray> readKeyFile(const QString &coursePath);
