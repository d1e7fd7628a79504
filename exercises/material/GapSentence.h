#pragma once

#include "GapText.h"

#include <QString>

#include <cstddef>

// The sentence that holds a gap of a text, for telling the gap apart where its number
// alone says nothing (the answer log, the teacher's journal): "Then I ___ to … by bus."
// The gap stands as "___", the other gaps of the sentence as "…". A sentence ends at ".",
// "!" or "?" followed by a blank; a paragraph without one is taken whole.
QString gapSentence(const GapText &text, std::size_t gap);

// Whether a sentence ends with the character at `at` of the text.
bool endsSentenceAt(const QString &text, qsizetype at);
