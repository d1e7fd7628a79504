#include "SphinxRecogniser.h"

#include "PhraseWords.h"
#include "Resampling.h"

#include <pocketsphinx.h>
#include <sphinxbase/err.h>
#include <sphinxbase/fsg_model.h>

#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <random>

namespace {

struct DecoderDeleter {
    void operator()(ps_decoder_t *decoder) const { ps_free(decoder); }
};
struct ConfigDeleter {
    void operator()(cmd_ln_t *config) const { cmd_ln_free_r(config); }
};
using Decoder = std::unique_ptr<ps_decoder_t, DecoderDeleter>;

// Takes shorter than this hold no phrase: the decoder is not started for them.
constexpr double ShortestPhraseSeconds = 0.15;

// Peak of the faint white noise put under every take, in sample units (about -70 dB).
constexpr int NoiseFloorPeak = 10;

// A take with stretches of digital silence (a muted microphone, a made-up take) loses the
// decoder its path through the grammar; a room is never that quiet. The noise is the same
// on every run, so a take is always heard the same way.
void addNoiseFloor(std::vector<std::int16_t> &samples)
{
    std::minstd_rand generator(1);
    std::uniform_int_distribution<int> noise(-NoiseFloorPeak, NoiseFloorPeak);
    for (std::int16_t &sample : samples)
        sample = std::int16_t(std::clamp(sample + noise(generator), -32768, 32767));
}

// The phrases the decoder can listen for, as their words, each word put into the decoder's
// dictionary with every pronunciation the lexicon gives. A phrase with a word that has no
// pronunciation at all is left out, and the others are still heard.
struct LoadedPhrases {
    std::vector<QStringList> words;
    std::vector<int> places; // each loaded phrase's place among the exercise's phrases
};

LoadedPhrases loadPhrases(ps_decoder_t *decoder, const ExercisePhrases &phrases, const Lexicon &lexicon)
{
    LoadedPhrases loaded;
    QSet<QString> added;
    for (qsizetype place = 0; place < phrases.phrases.size(); ++place) {
        const QStringList words = phraseWords(phrases.phrases[place]);
        bool heard = !words.isEmpty();
        for (const QString &word : words) {
            if (added.contains(word))
                continue;
            const WordPronunciation pronunciation = lexicon.pronounce(word);
            for (qsizetype variant = 0; variant < pronunciation.phones.size(); ++variant) {
                const QString name = variant == 0 ? word : QStringLiteral("%1(%2)").arg(word).arg(variant + 1);
                ps_add_word(decoder, name.toUtf8().constData(), pronunciation.phones[variant].toLatin1().constData(),
                            FALSE);
            }
            if (pronunciation.phones.isEmpty())
                heard = false;
            else
                added.insert(word);
        }
        if (heard) {
            loaded.words.push_back(words);
            loaded.places.push_back(int(place));
        }
    }
    for (const QString &phone : modelPhones())
        ps_add_word(decoder, (WayOutMark + phone.toLower()).toUtf8().constData(), phone.toLatin1().constData(), FALSE);
    return loaded;
}

Decoder newDecoder(const SpeechModel &model)
{
    // The library's log is one for the whole process, and a decoder given a log file of
    // its own replaces it under the others' feet: it is switched off once, and decoders are
    // made one at a time (7 ms each); each then decodes on its own.
    static std::mutex making;
    const std::lock_guard lock(making);
    static const bool quiet = (err_set_logfp(nullptr), true);
    (void)quiet;
    // The dictionary starts empty: only the phrases' words go in, so a word the model's
    // dictionary lacks never stops the grammar from loading. The grammar places pauses
    // itself: the decoder's own fillers in every state lose it the end of some takes.
    const std::unique_ptr<cmd_ln_t, ConfigDeleter> config(
        cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", model.acousticModel.toUtf8().constData(), "-dict", "/dev/null",
                    "-samprate", "16000", "-fsgusefiller", "no", nullptr));
    if (!config)
        return nullptr;
    return Decoder(ps_init(config.get()));
}

// A segment of the decoder's best path: a word (or phone, or pause) and its frames.
struct Segment {
    QString word;
    int firstFrame = 0;
    int lastFrame = 0;
    int acousticScore = 0;

    int frames() const { return lastFrame - firstFrame + 1; }
    bool isPause() const { return word.startsWith(u'<') || word.startsWith(u'['); }
};

std::vector<Segment> bestPath(ps_decoder_t *decoder)
{
    std::vector<Segment> path;
    for (ps_seg_t *segment = ps_seg_iter(decoder); segment; segment = ps_seg_next(segment)) {
        Segment one{QString::fromUtf8(ps_seg_word(segment))};
        ps_seg_frames(segment, &one.firstFrame, &one.lastFrame);
        int languageScore = 0, backoff = 0;
        ps_seg_prob(segment, &one.acousticScore, &languageScore, &backoff);
        // Other pronunciations of a word are numbered: "the(2)".
        if (const qsizetype variant = one.word.indexOf(u'('); variant > 0)
            one.word.truncate(variant);
        if (one.lastFrame >= one.firstFrame)
            path.push_back(std::move(one));
    }
    return path;
}

bool decode(ps_decoder_t *decoder, const char *search, const std::vector<std::int16_t> &samples)
{
    if (ps_set_search(decoder, search) < 0 || ps_start_utt(decoder) < 0)
        return false;
    ps_process_raw(decoder, samples.data(), samples.size(), FALSE, TRUE);
    return ps_end_utt(decoder) >= 0;
}

// How far, per frame, the worst-fitting word of `phrase` falls behind the freest sequence
// of phones on the same frames (`phones`, the best path of a loop of phones over the same
// take); 0 or less when every word fits at least as well.
double worstWordGap(const std::vector<Segment> &phrase, const std::vector<Segment> &phones)
{
    int frames = 0;
    for (const Segment &segment : phones)
        frames = std::max(frames, segment.lastFrame + 1);
    std::vector<double> freeScore(std::size_t(frames), 0.0);
    for (const Segment &segment : phones) {
        for (int frame = segment.firstFrame; frame <= segment.lastFrame; ++frame)
            freeScore[std::size_t(frame)] = double(segment.acousticScore) / segment.frames();
    }
    double worst = -std::numeric_limits<double>::infinity();
    for (const Segment &word : phrase) {
        if (word.isPause())
            continue;
        double free = 0;
        for (int frame = word.firstFrame; frame <= word.lastFrame && frame < frames; ++frame)
            free += freeScore[std::size_t(frame)];
        worst = std::max(worst, (free - word.acousticScore) / word.frames());
    }
    return worst;
}

} // namespace

SphinxRecogniser::SphinxRecogniser(SpeechModel model, WayOut wayOut)
    : m_model(std::move(model)), m_wayOut(wayOut), m_dictionary(ModelDictionary::of(m_model.dictionary))
{
}

Hearing SphinxRecogniser::hear(const SpokenTake &take, const ExercisePhrases &phrases) const
{
    if (take.seconds() < ShortestPhraseSeconds || phrases.phrases.isEmpty())
        return {};
    const Decoder decoder = newDecoder(m_model);
    if (!decoder)
        return {};
    const LoadedPhrases loaded = loadPhrases(decoder.get(), phrases, Lexicon(m_dictionary, phrases.spellings, m_wayOut.british));
    if (loaded.words.empty())
        return {};

    logmath_t *logmath = ps_get_logmath(decoder.get());
    // The search knows its grammars by name; each keeps its own reference to its grammar.
    for (const auto &[name, grammar] : {std::pair{"phrases", phraseGrammar(loaded.words, m_wayOut, logmath)},
                                        std::pair{"phones", phoneGrammar(m_wayOut, logmath)}}) {
        const bool set = ps_set_fsg(decoder.get(), name, grammar) == 0;
        fsg_model_free(grammar);
        if (!set)
            return {};
    }

    std::vector<std::int16_t> samples = samplesAtRate(take, ModelSampleRate);
    addNoiseFloor(samples);
    if (!decode(decoder.get(), "phrases", samples))
        return {};
    const std::vector<Segment> heard = bestPath(decoder.get());
    QStringList words;
    for (const Segment &segment : heard) {
        if (!segment.isPause())
            words.push_back(segment.word);
    }
    const auto phrase = std::find(loaded.words.begin(), loaded.words.end(), words);
    if (words.isEmpty() || phrase == loaded.words.end())
        return {}; // silence, or the way out: none of the phrases

    // Each word of the phrase checked against free phones on its own frames: a near
    // sentence is forced onto the phrase, but its other words fit worse than free phones do.
    if (!decode(decoder.get(), "phones", samples))
        return {};
    const double gap = worstWordGap(heard, bestPath(decoder.get()));
    const double sureness = gap <= 0 ? 1.0 : std::exp2(-gap / m_wayOut.wordGap);
    if (sureness < MinimumSureness)
        return {};
    return {loaded.places[std::size_t(phrase - loaded.words.begin())], sureness, words};
}
