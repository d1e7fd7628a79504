#pragma once

#include "Expected.h"
#include "WavFile.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

// Sentences that the pupil puts together from their words, one a line, in columns
//   English sentence <TAB> hint [<TAB> sound (.wav)]
// The hint is shown above the words (a translation, a speaker, the answer a question asks
// for); it may be left empty. A sentence has SentenceWordsMinimum to SentenceWordsLimit
// words, separated by spaces; its final punctuation stays in place after the words.
inline constexpr int SentenceWordsMinimum = 2;
inline constexpr int SentenceWordsLimit = 20;

struct ScrambledSentence {
    int line = 0;
    QStringList words; // in the right order
    QString endMark;   // "." "?" "!" or empty
    QString hint;
    QString sound;     // as the file names it; empty when the sentence has none
    QString soundPath; // host path, filled in once the sound was found
    platform::WavInfo soundInfo;

    QString sentence() const { return words.join(u' ') + endMark; }
};

struct SentenceExercise {
    std::vector<ScrambledSentence> sentences;
    int passThreshold = 0;
};

inline const QStringList SentenceColumns{QStringLiteral("английское предложение"), QStringLiteral("подсказка"),
                                         QStringLiteral("звук")};

common::Expected<SentenceExercise> readScrambledSentences(QByteArrayView bytes, const QString &shownName);

// The sentences of the file at a course path, each named sound found and checked.
common::Expected<SentenceExercise> readScrambledSentencesFile(const QString &coursePath);
