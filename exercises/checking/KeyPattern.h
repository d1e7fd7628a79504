#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// A right answer written in the key's compact form, which stands for several answers:
//   (words)        optional words: "I have (got) a sister"
//   (a|the)        optional, one of them: "I go to (a|the) school"
//   [is|'s]        one of them: "My name [is|'s] Anna", "[My name is|I am] Anna"
//   Monday|Friday  one of the words that touch the bar, without brackets
// Groups may hold groups, up to KeyPatternDepthLimit deep. An answer without brackets or bars stands for itself.
// At most KeyPatternAnswersLimit answers come from one pattern.
inline constexpr int KeyPatternAnswersLimit = 500;
inline constexpr int KeyPatternDepthLimit = 8; // brackets in brackets

struct KeyPatternAnswers {
    QStringList answers; // in the order written: the first takes the first choice of each group
    QString problem;     // in Russian, when the pattern is written wrong; answers is empty then
};

KeyPatternAnswers expandKeyPattern(QStringView pattern);
