#pragma once

#include "AnswerKey.h"
#include "Expected.h"
#include "MaterialFaults.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

// Translating sentences with a key: two files. The sentences, one a line:
//   Russian sentence [<TAB> hint]
// and the key, one line for each sentence in the same order, with its right English
// translations separated by tabs (see KeyLines.h).
struct TranslationItem {
    int line = 0;    // of the sentence
    int keyLine = 0; // of its right answers
    QString russian;
    QString hint;
    AnswerKey key;
};

struct TranslationExercise {
    std::vector<TranslationItem> items;
};

// The first form tells every fault of both files and gives the sound items; the second
// fails with the first.
TranslationExercise readTranslationExercise(QByteArrayView sentences, const QString &sentencesName, QByteArrayView key,
                                            const QString &keyName, MaterialFaults &faults);
common::Expected<TranslationExercise> readTranslationExercise(QByteArrayView sentences, const QString &sentencesName,
                                                                QByteArrayView key, const QString &keyName);
