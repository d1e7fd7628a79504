#pragma once

#include "Expected.h"
#include "MaterialFaults.h"
#include "WavFile.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

// Sentences that the pupil puts together from their words, one a line, in columns
//   English sentence <TAB> hint [<TAB> sound (.wav)]
// The hint is shown above the words (a translation, a speaker, the answer a question asks
// for); it may be left empty. A sentence has as many words as the format's limits allow,
// separated by spaces; its final punctuation stays in place after the words.
// Where the same words may stand in another order too, the first column lists each right
// order, separated by "|": "What is your favourite subject?|What subject is your favourite?".
// The orders use the same words (a capital letter may move to the new first word) and the
// same final punctuation; the first is the one dealt out and shown as the right answer.
struct ScrambledSentence {
    int line = 0;
    QStringList words; // in the right order
    // The words as the pupil's tiles show them: the first without the capital letter it
    // has only for standing first, which would tell the pupil where the sentence begins.
    // "I", a word in capitals, and a word the file writes with a capital inside a sentence
    // (a name) keep theirs.
    QStringList tiles;
    std::vector<QStringList> otherOrders; // also right
    QString endMark;   // "." "?" "!" or empty
    QString hint;
    QString sound;     // as the file names it; empty when the sentence has none
    QString soundPath; // host path, filled in once the sound was found
    platform::WavInfo soundInfo;

    QString sentence() const { return words.join(u' ') + endMark; }
    // The pupil's words as a sentence reads: its first letter a capital, its end mark.
    QString written(const QStringList &laidOut, bool withEndMark = true) const
    {
        QString text = laidOut.join(u' ');
        if (!text.isEmpty())
            text[0] = text[0].toUpper();
        return withEndMark ? text + endMark : text;
    }
    // Whether the pupil's words stand in one of the right orders; a word tile keeps its
    // capital letter wherever it is put.
    bool isRightOrder(const QStringList &laidOut) const
    {
        const auto same = [&](const QStringList &order) {
            return std::equal(order.begin(), order.end(), laidOut.begin(), laidOut.end(),
                              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; });
        };
        return same(words) || std::any_of(otherOrders.begin(), otherOrders.end(), same);
    }
};

struct SentenceExercise {
    std::vector<ScrambledSentence> sentences;
};

// The first form tells every fault and gives the sound sentences; the second fails with the
// first.
SentenceExercise readScrambledSentences(QByteArrayView bytes, const QString &shownName, MaterialFaults &faults);
common::Expected<SentenceExercise> readScrambledSentences(QByteArrayView bytes, const QString &shownName);
