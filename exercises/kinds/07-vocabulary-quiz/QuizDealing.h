#pragma once

#include "AnswerKey.h"
#include "ExerciseShuffle.h"
#include "Vocabulary.h"

#include <cstddef>
#include <vector>

// The questions of a vocabulary quiz, dealt from its cards: every word once, in a shuffled
// order, every other one to be typed. A chosen question offers the translations of up to
// QuizOptions cards, its own among them, no two of them sharing a meaning; a typed one is
// right in every word of the vocabulary whose translation lists what the prompt says
// ("like" for «любить» when its card reads «нравиться, любить»), with "to" for a Russian
// verb and with an article for anything else.
inline constexpr int QuizOptions = 4;

struct QuizQuestion {
    std::size_t card = 0;
    bool typed = false;
    std::vector<std::size_t> options; // cards whose meanings are offered, the right one among them
    AnswerKey key;                    // the words of the meaning, for a typed answer
};

std::vector<QuizQuestion> dealQuizQuestions(const std::vector<WordCard> &cards, ExerciseShuffle &shuffle);

// The meanings a card's translation lists, parted by commas and semicolons outside brackets
// («облако, туча» lists two, «ключ (от двери, замка)» one), in one letter case and with «ё»
// as «е», so that two cards' lists can be compared.
QStringList listedMeanings(const QString &translation);

// Whether a meaning is a Russian verb, so that its English word may be typed with "to": the
// first of its meanings ends as a Russian infinitive does («любить, нравиться»).
bool isRussianVerb(const QString &meaning);
