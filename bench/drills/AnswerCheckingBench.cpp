// Checking typed answers against keys of five right answers each, beside the plain
// comparison of each answer with the same five texts (QString ==), which is what a
// checker that forgave nothing would cost. Two sizes show that the time grows with the
// number of answers and nothing else. Both are timed by the processor time the program
// used, and each by its fastest round, so that other programs on a busy machine do not
// decide the ratio.

#include "AnswerKey.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <limits>
#include <random>
#include <vector>

namespace {

// Sentences of the kind a unit's key holds, each with five right translations.
const QStringList Keys[] = {
    {"I do not like tea.", "I don't like tea.", "I do not like the tea.", "I don't like the tea.", "I dislike tea."},
    {"My mother is a doctor.", "My mum is a doctor.", "My mother is a physician.", "My mom is a doctor.",
     "My mother works as a doctor."},
    {"I have got an older sister.", "I've got an older sister.", "I have an older sister.",
     "I have got an elder sister.", "I've got an elder sister."},
    {"We visit them every summer.", "We visit them each summer.", "Every summer we visit them.",
     "Each summer we visit them.", "We go to see them every summer."},
    {"It is the best holiday of my life!", "It's the best holiday of my life!", "It was the best holiday of my life!",
     "This is the best holiday of my life!", "That was the best holiday of my life!"},
    {"Where do you live?", "Where do you live now?", "Where are you living?", "Where do you stay?",
     "In what town do you live?"},
    {"He cannot swim.", "He can't swim.", "He is not able to swim.", "He isn't able to swim.", "He can not swim."},
    {"They are ten years old.", "They're ten years old.", "They are ten.", "They're ten.", "They are aged ten."},
};

// What pupils type: the right answers as written, with another letter case, extra spaces,
// curly apostrophes, contractions written out or made, and wrong answers.
QString typedFrom(const QString &right, unsigned how)
{
    switch (how % 8) {
    case 0: return right;
    case 1: return right.toLower();
    case 2: return QStringLiteral("  ") + QString(right).replace(u' ', QStringLiteral("  ")) + u' ';
    case 3: return QString(right).replace(u'\'', u'\u2019');
    case 4: return QString(right).replace(QStringLiteral("not"), QStringLiteral("n't"));
    case 5: return QString(right).chopped(1);
    case 6: return QString(right).replace(QStringLiteral("e"), QStringLiteral("a"));
    default: return QStringLiteral("I do not know.");
    }
}

struct Answers {
    std::vector<AnswerKey> keys;
    std::vector<const QStringList *> written; // each answer's five right answers as written
    std::vector<QString> typed;
    std::vector<std::size_t> keyOf;
};

Answers answers(std::size_t count)
{
    Answers made;
    for (const QStringList &key : Keys)
        made.keys.emplace_back(key);
    std::mt19937 random(7);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t key = random() % std::size(Keys);
        const QString &right = Keys[key][static_cast<qsizetype>(random() % 5)];
        made.typed.push_back(typedFrom(right, random()));
        made.keyOf.push_back(key);
        made.written.push_back(&Keys[key]);
    }
    return made;
}

qint64 nanoseconds(std::clock_t ticks)
{
    return static_cast<qint64>(1e9 * static_cast<double>(ticks) / CLOCKS_PER_SEC);
}

void BM_CheckAnswers(benchmark::State &state)
{
    const Answers made = answers(static_cast<std::size_t>(state.range(0)));
    qint64 floor = std::numeric_limits<qint64>::max();
    qint64 checking = std::numeric_limits<qint64>::max();
    int plainMatches = 0;
    int rightAnswers = 0;
    for (auto _ : state) {
        std::clock_t start = std::clock();
        for (std::size_t i = 0; i < made.typed.size(); ++i) {
            const QStringList &rights = *made.written[i];
            plainMatches += std::any_of(rights.begin(), rights.end(),
                                        [&](const QString &right) { return made.typed[i] == right; });
        }
        floor = std::min(floor, nanoseconds(std::clock() - start));
        start = std::clock();
        for (std::size_t i = 0; i < made.typed.size(); ++i)
            rightAnswers += made.keys[made.keyOf[i]].accepts(made.typed[i]);
        checking = std::min(checking, nanoseconds(std::clock() - start));
    }
    const double n = static_cast<double>(state.iterations());
    const double answersChecked = static_cast<double>(state.range(0));
    state.counters["floor_ms"] = 1e-6 * static_cast<double>(floor);
    state.counters["checking_ms"] = 1e-6 * static_cast<double>(checking);
    state.counters["ns_per_answer"] = static_cast<double>(checking) / answersChecked;
    state.counters["ratio"] = static_cast<double>(checking) / static_cast<double>(floor);
    // Both loops' results are shown, so that neither can be left out by the compiler.
    state.counters["right_share"] = static_cast<double>(rightAnswers) / n / answersChecked;
    state.counters["plain_share"] = static_cast<double>(plainMatches) / n / answersChecked;
}
BENCHMARK(BM_CheckAnswers)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

BENCHMARK_MAIN();
