#pragma once

#include "AnswerKey.h"
#include "Expected.h"
#include "MaterialFaults.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

// A text with gaps: two files. The text, one paragraph a line, each gap written as three
// or more underscores ("I ___ up at seven."); and the answers, one line for each gap in
// the order of the text, with its right answers separated by tabs (see KeyLines.h).
// An exercise shows its whole text at once, each gap with its own answer field. The
// format's limits bound the gaps and the words of the whole text.

struct GapParagraph {
    int line = 0;
    QStringList pieces; // the text around the gaps: one more piece than the paragraph has gaps
};

struct Gap {
    int textLine = 0; // of the paragraph it stands in
    int keyLine = 0;  // of its right answers
    AnswerKey key;
};

struct GapText {
    std::vector<GapParagraph> paragraphs;
    std::vector<Gap> gaps; // in the order of the text
};

// The first form tells every fault of both files; the second fails with the first.
GapText readGapText(QByteArrayView text, const QString &textName, QByteArrayView answers, const QString &answersName,
                    MaterialFaults &faults);
common::Expected<GapText> readGapText(QByteArrayView text, const QString &textName, QByteArrayView answers,
                                        const QString &answersName);
