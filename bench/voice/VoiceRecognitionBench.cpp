// The recogniser over the whole corpus, one take after another on one thread, for each way
// out: the closed grammar of the phrases alone (the floor: decoding and nothing more), a
// loop of phones in place of the whole take, a loop in place of any one word, both, both
// with each word checked against free phones (what the recogniser uses), and that with
// espeak-ng's British pronunciations added. Reported as counters, in per cent of the takes
// of each kind:
//   identified   phrases of two words or more heard as themselves (aim: at least 95)
//   wrong_phrase such phrases heard as another phrase
//   accepted     false acceptance: another English sentence, Russian, silence or noise
//                heard as a phrase (aim: at most 5)
//   near, russian, silence_noise  the same, by kind
//   words, pairs single words and single words of minimal pairs heard as themselves:
//                shown, not judged
//   time_ratio   recognition time after the take ends against the take's length (aim: at most 0.3)
//   worst_ratio  the same for the slowest take
// With the variable MIRVELL_VOICE_SWEEP set, a grid of the way out's weights runs as well
// (the grid the defaults were chosen from); with MIRVELL_VOICE_BENCH_MISSES set, every take
// answered wrongly is printed.

#include "SphinxRecogniser.h"
#include "VoiceCorpus.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const VoiceCorpus &corpus()
{
    static const VoiceCorpus read = [] {
        auto corpus = VoiceCorpus::read(QStringLiteral(MIRVELL_VOICE_CORPUS));
        if (!corpus) {
            std::fprintf(stderr, "%s\n", qPrintable(corpus.error()));
            std::exit(1);
        }
        return std::move(corpus).value();
    }();
    return read;
}

struct Tally {
    int takes = 0;
    int hits = 0;
    double percent() const { return takes ? 100.0 * hits / takes : 0.0; }
};

void runCorpus(benchmark::State &state, const WayOut &wayOut)
{
    const std::optional<SpeechModel> model = SpeechModel::installed();
    if (!model) {
        state.SkipWithError("the English model (pocketsphinx-en-us) is not installed");
        return;
    }
    const SphinxRecogniser recogniser(*model, wayOut);
    Tally identified, wrongPhrase, near, russian, silenceNoise, words, pairs;
    double seconds = 0, spent = 0, worst = 0;
    const bool showMisses = qEnvironmentVariableIsSet("MIRVELL_VOICE_BENCH_MISSES");
    for (auto _ : state) {
        for (const CorpusTake &entry : corpus().takes()) {
            state.PauseTiming();
            const SpokenTake take = corpus().take(entry);
            const ExercisePhrases phrases{corpus().phrases(entry.set)};
            state.ResumeTiming();
            QElapsedTimer timer;
            timer.start();
            const Hearing hearing = recogniser.hear(take, phrases);
            const double took = timer.nsecsElapsed() / 1e9;
            seconds += take.seconds();
            spent += took;
            worst = std::max(worst, took / take.seconds());

            const bool right = hearing.phrase.value_or(-1) == entry.expected;
            if (!right && showMisses)
                std::fprintf(stderr, "%s\t%s\t%s noise %d: heard \"%s\" (%.2f)\n", qPrintable(entry.kind),
                             qPrintable(entry.voice), qPrintable(entry.text), entry.noise,
                             qPrintable(hearing.words.join(u' ')), hearing.sureness);
            if (entry.kind == u"phrase") {
                ++identified.takes, ++wrongPhrase.takes;
                identified.hits += right;
                wrongPhrase.hits += hearing.recognised() && !right;
            } else if (entry.kind == u"word") {
                ++words.takes;
                words.hits += right;
            } else if (entry.kind == u"pair") {
                ++pairs.takes;
                pairs.hits += right;
            } else {
                Tally &tally = entry.kind == u"near" ? near : entry.kind == u"russian" ? russian : silenceNoise;
                ++tally.takes;
                tally.hits += hearing.recognised();
            }
        }
    }
    const int falseTakes = near.takes + russian.takes + silenceNoise.takes;
    const int falseHits = near.hits + russian.hits + silenceNoise.hits;
    state.counters["identified"] = identified.percent();
    state.counters["wrong_phrase"] = wrongPhrase.percent();
    state.counters["accepted"] = falseTakes ? 100.0 * falseHits / falseTakes : 0.0;
    state.counters["near"] = near.percent();
    state.counters["russian"] = russian.percent();
    state.counters["silence_noise"] = silenceNoise.percent();
    state.counters["words"] = words.percent();
    state.counters["pairs"] = pairs.percent();
    state.counters["time_ratio"] = seconds > 0 ? spent / seconds : 0.0;
    state.counters["worst_ratio"] = worst;
    state.counters["takes"] = double(corpus().takes().size());
}

constexpr WayOut Closed{.wholeTake = 0, .perWord = 0, .wordGap = 1e9};
constexpr WayOut WholeTakeOnly{.perWord = 0, .wordGap = 1e9};
constexpr WayOut PerWordOnly{.wholeTake = 0, .wordGap = 1e9};
constexpr WayOut BothLoops{.wordGap = 1e9};

BENCHMARK_CAPTURE(runCorpus, closed_grammar_floor, Closed)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(runCorpus, loop_for_whole_take, WholeTakeOnly)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(runCorpus, loop_for_any_word, PerWordOnly)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(runCorpus, both_loops, BothLoops)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(runCorpus, both_loops_and_word_check_as_used, WayOut{})->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(runCorpus, as_used_with_british_pronunciations, WayOut{.british = BritishPronunciation::Added})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// The grid: 10^(-a/2) for the loop in place of a word, b/100 for each further phone of a
// loop, c/2 for the grammar's weight.
void sweep(benchmark::State &state)
{
    runCorpus(state, WayOut{.perWord = std::pow(10.0, -double(state.range(0)) / 2),
                            .phone = double(state.range(1)) / 100,
                            .weight = double(state.range(2)) / 2});
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsSet("MIRVELL_VOICE_SWEEP"))
        benchmark::RegisterBenchmark("sweep", sweep)
            ->ArgsProduct({{8, 9, 10}, {1, 2, 3}, {13, 15, 16}})
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
