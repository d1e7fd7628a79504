#pragma once

#include "VocabularyMarks.h"

#include <cstdlib>

// Marks a vocabulary's words in a text and stops the fuzzer unless every mark lies inside
// the text, after the one before it, and names a word of the vocabulary.
inline void checkMarksInOrder(const QString &text, const QStringList &words)
{
    qsizetype end = 0;
    for (const VocabularyMark &mark : markVocabulary(text, words)) {
        if (mark.start < end || mark.length <= 0 || mark.start + mark.length > text.size() || mark.word < 0
            || mark.word >= words.size())
            std::abort();
        end = mark.start + mark.length;
    }
}
