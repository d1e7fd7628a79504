/*
 * Builds the finite-state grammars that the decoder searches. In the phrase grammar each phrase is
 * its own chain of states from start to final, and loops of free phones can run beside each word
 * and beside the whole take, so that speech fitting no phrase still has a path. The phone grammar
 * is one such loop on its own. States are numbered by hand, and the count given to fsg_model_init
 * must cover every number used.
 */
#include "PhraseGrammar.h"

#include <sphinxbase/fsg_model.h>
#include <sphinxbase/glist.h>

#include <cassert>

namespace {

constexpr int StartState = 0;
constexpr int FinalState = 1;

struct GrammarBuilder {
    fsg_model_t *fsg;
    logmath_t *logmath;
    float languageWeight;

    // The transition stores a finished log score, so the language weight is multiplied in here.
    int score(double probability) const { return int(logmath_log(logmath, probability) * languageWeight); }

    void word(int from, int to, double probability, const QString &word) const
    {
        const int id = fsg_model_word_add(fsg, word.toUtf8().constData());
        fsg_model_trans_add(fsg, from, to, score(probability), id);
    }

    // Any phones, at least one, from `from` through the loop's own state `loop` to `to`:
    // `entry` for the first, `phone` for each further one.
    void phoneLoop(int from, int loop, int to, double entry, double phone) const
    {
        // Every phone gets the whole of `entry` or `phone`, not a share of it.
        for (const QString &name : modelPhones()) {
            const QString word = WayOutMark + name.toLower();
            this->word(from, loop, entry, word);
            this->word(loop, loop, phone, word);
        }
        // A score of 0 is the logarithm of 1: leaving the loop costs nothing.
        fsg_model_null_trans_add(fsg, loop, to, 0);
    }
};

} // namespace

const QStringList &modelPhones()
{
    static const QStringList phones = QStringLiteral("AA AE AH AO AW AY B CH D DH EH ER EY F G HH IH IY JH K L M N NG "
                                                     "OW OY P R S SH T TH UH UW V W Y Z ZH")
                                          .split(u' ');
    return phones;
}

fsg_model_t *phraseGrammar(const std::vector<QStringList> &phrases, const WayOut &wayOut, logmath_t *logmath)
{
    const float languageWeight = float(wayOut.weight);
    assert(!phrases.empty());
    int states = 3; // start, final, and the loop for the whole take
    for (const QStringList &words : phrases)
        states += 2 * int(words.size()); // a state after each word, and one loop in place of each
    fsg_model_t *fsg = fsg_model_init("phrases", logmath, languageWeight, states);
    fsg->start_state = StartState;
    fsg->final_state = FinalState;
    const GrammarBuilder build{fsg, logmath, languageWeight};

    // The phrases split evenly what the whole-take loop leaves: with 4 phrases and 1e-5 for the
    // loop, each gets 0.2499975.
    const double phraseShare = (1.0 - wayOut.wholeTake) / double(phrases.size());
    int nextState = 2;
    const int wholeTakeLoop = nextState++;
    if (wayOut.wholeTake > 0)
        build.phoneLoop(StartState, wholeTakeLoop, FinalState, wayOut.wholeTake, wayOut.phone);
    for (const QStringList &words : phrases) {
        int from = StartState;
        for (qsizetype i = 0; i < words.size(); ++i) {
            const bool last = i + 1 == words.size();
            // The last word ends in the shared final state, so one reserved state per phrase stays
            // unused: a single phrase of two words reserves 3 + 4 = 7 and takes 6.
            const int to = last ? FinalState : nextState++;
            const int loop = nextState++;
            // The phrase's share is paid once, on its first word; later words start from 1, as
            // nothing else branches off inside the chain but the way out.
            const double entry = i == 0 ? phraseShare : 1.0;
            build.word(from, to, entry * (1.0 - wayOut.perWord), words[i]);
            if (wayOut.perWord > 0)
                build.phoneLoop(from, loop, to, entry * wayOut.perWord, wayOut.phone);
            from = to;
        }
    }
    assert(nextState <= states);
    // State -1 stands for every state, so a pause can fall anywhere; the library applies the
    // language weight to this probability itself.
    fsg_model_add_silence(fsg, "<sil>", -1, float(wayOut.silence));
    glist_free(fsg_model_null_trans_closure(fsg, nullptr)); // the list it returns is the caller's
    return fsg;
}

fsg_model_t *phoneGrammar(const WayOut &wayOut, logmath_t *logmath)
{
    fsg_model_t *fsg = fsg_model_init("phones", logmath, float(wayOut.weight), 3);
    fsg->start_state = StartState;
    fsg->final_state = FinalState;
    const GrammarBuilder build{fsg, logmath, float(wayOut.weight)};
    // State 2 is the one left beside start and final. Entry costs nothing, as no phrase competes
    // with the loop here.
    build.phoneLoop(StartState, 2, FinalState, 1.0, wayOut.phone);
    glist_free(fsg_model_null_trans_closure(fsg, nullptr)); // the list it returns is the caller's
    fsg_model_add_silence(fsg, "<sil>", -1, float(wayOut.silence));
    return fsg;
}
