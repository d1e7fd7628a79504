#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// A stretch of a typed answer, in its characters.
struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;

    friend bool operator==(const TextSpan &, const TextSpan &) = default;
};

// Where a wrong answer differs from one right answer, word by word (letter case and the
// punctuation around words aside). A word the right answer lacks is marked whole; a word
// of five letters or more one letter off from the right one (a letter added, dropped or
// changed, or two neighbours swapped) has only that letter marked, or the two letters
// around a dropped one.
struct AnswerDifference {
    std::vector<TextSpan> marked; // in the typed answer, in order
    int sharedWords = 0;          // words the two have in common, in the same order
    int differentWords = 0;       // words of either that the other lacks
    // Nothing but one letter off in one word: the near miss a pupil should look at again.
    bool nearMiss = false;
};

AnswerDifference differenceFrom(QStringView typed, QStringView right);

// Whether `a` is closer to its right answer than `b` to its own.
bool isCloser(const AnswerDifference &a, const AnswerDifference &b);
