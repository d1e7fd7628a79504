#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Where the words of a vocabulary stand in a text.
struct VocabularyMark {
    qsizetype start = 0;
    qsizetype length = 0;
    int word = 0; // index into the vocabulary
};

// Marks every occurrence of a vocabulary word (or set phrase of several words) in a text,
// in order and without overlaps; the longest phrase wins where several begin at one word.
// Letter case does not matter, and the last word of an entry may carry an ending: the
// plural or the third person ("sisters", "visits", "watches", "families") or the
// possessive ("Tom's", "Tom’s"). Words are letters and digits, with an apostrophe or a
// hyphen inside them; "grandmother" is not "mother".
std::vector<VocabularyMark> markVocabulary(QStringView text, const QStringList &words);
