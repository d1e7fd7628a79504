#pragma once

#include "Lexicon.h"

#include <QString>
#include <QStringList>

#include <vector>

typedef struct fsg_model_s fsg_model_t;
typedef struct logmath_s logmath_t;

// How readily the search leaves the exercise's phrases for a loop of free phones, which
// stands for whatever speech or sound is none of them, and how far a word of the phrase
// found may fall behind free phones on its own frames. A take that the loop explains
// better than any phrase, or with a word that falls too far behind, is "not recognised".
// The defaults were chosen on the corpus of the recogniser's benchmark, as the balance of
// phrases heard against near sentences let through; a probability of 0 leaves that loop out.
struct WayOut {
    double wholeTake = 1e-5; // the loop in place of every phrase, for the whole take
    double perWord = 1e-4;   // the loop in place of one word of a phrase: a near sentence
    double phone = 0.02;     // each further phone of a loop
    double silence = 0.005;  // a pause before, between or after words
    // How much the grammar's probabilities weigh against the acoustic scores.
    double weight = 7.5;
    // The gap, in the decoder's acoustic score per frame, by which a word falling behind
    // free phones halves the recogniser's sureness; see Hearing::sureness.
    double wordGap = 60;
    // Each word heard in its British pronunciation as well as the model's American ones:
    // measured, it lets more near sentences through than it wins phrases, so it is off.
    BritishPronunciation british = BritishPronunciation::Left;

    bool operator==(const WayOut &) const = default;
};

// Marks a phone of the way out among the words of the search: "~aa" is the phone AA.
inline constexpr char16_t WayOutMark = u'~';

// The model's phones, as the way out's loop offers them.
const QStringList &modelPhones();

// The search over the phrases (each as its words, each word in the decoder's dictionary)
// and the way out's phones (the words "~aa", ... in the dictionary). Owned by the caller.
fsg_model_t *phraseGrammar(const std::vector<QStringList> &phrases, const WayOut &wayOut, logmath_t *logmath);

// The loop of free phones alone, over the whole take, with pauses.
fsg_model_t *phoneGrammar(const WayOut &wayOut, logmath_t *logmath);

// Below this sureness the recogniser answers "not recognised".
inline constexpr double MinimumSureness = 0.5;
