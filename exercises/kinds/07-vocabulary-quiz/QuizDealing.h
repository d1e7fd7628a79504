#pragma once

#include "AnswerKey.h"
#include "ExerciseShuffle.h"
#include "Vocabulary.h"

#include <cstddef>
#include <vector>

// The questions of a vocabulary quiz, dealt from its cards: every word once, in a shuffled
// order, every other one to be typed. A chosen question offers the meanings of up to
// QuizOptions cards, its own among them and no meaning twice; a typed one is right in any
// word of the vocabulary with the same meaning, and, for a Russian verb, with "to".
inline constexpr int QuizOptions = 4;

struct QuizQuestion {
    std::size_t card = 0;
    bool typed = false;
    std::vector<std::size_t> options; // cards whose meanings are offered, the right one among them
    AnswerKey key;                    // the words of the meaning, for a typed answer
};

std::vector<QuizQuestion> dealQuizQuestions(const std::vector<WordCard> &cards, ExerciseShuffle &shuffle);

// Whether a meaning is a Russian verb, so that its English word may be typed with "to": the
// first of its meanings ends as a Russian infinitive does («любить, нравиться»).
bool isRussianVerb(const QString &meaning);
