// The exercises' shuffle: the same order for the same seed, every position once, and words
// scrambled so that they do not read as given wherever another order reads otherwise.

#include "ExerciseShuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// The seeds each case is tried with.
constexpr int Seeds = 200;

// Sets the seed variable for as long as the object lives and removes it afterwards, so a seed does
// not leak into the test that expects orders to differ. It is declared before the ExerciseShuffle
// in each test, which keeps the variable set through the shuffle's whole life.
class SeededShuffle {
public:
    explicit SeededShuffle(int seed) { qputenv("MIRVELL_SHUFFLE_SEED", QByteArray::number(seed)); }
    ~SeededShuffle() { qunsetenv("MIRVELL_SHUFFLE_SEED"); }
    // A copy would remove the variable in its own destructor while the first object still counts
    // on it.
    SeededShuffle(const SeededShuffle &) = delete;
    SeededShuffle &operator=(const SeededShuffle &) = delete;
};

// True when order holds each of 0 to count - 1 once. It sorts its own copy: {2, 0, 1} becomes {0,
// 1, 2} and passes for 3, while {0, 0, 2} does not.
bool isOrderOf(std::vector<int> order, int count)
{
    std::vector<int> every(static_cast<std::size_t>(count));
    std::iota(every.begin(), every.end(), 0);
    std::sort(order.begin(), order.end());
    return order == every;
}

// Puts words[order[i]] at place i, so the order {1, 0} turns "good morning" into "morning good".
QStringList wordsIn(const QStringList &words, const std::vector<int> &order)
{
    QStringList placed;
    for (int index : order)
        placed << words[index];
    return placed;
}

struct ScrambleCase {
    const char *what;
    QStringList words;
    bool canDiffer; // whether some order reads otherwise than the words as given
};

// Orders are judged by how they read, not by their numbers: {1, 0, 2} on "very very good" changes
// nothing to the eye, so it does not count as scrambled. "No" and "no" do differ, as QString
// compares with case.
const ScrambleCase ScrambleCases[] = {
    {"no words", {}, false},
    {"one word", {"home"}, false},
    {"two words", {"good", "morning"}, true},
    {"a sentence", {"We", "live", "in", "a", "small", "town"}, true},
    {"a word twice and one other", {"very", "very", "good"}, true},
    {"one word other than the rest", {"go", "go", "go", "home"}, true},
    {"the same word twice", {"ha", "ha"}, false},
    {"words that differ only in case", {"No", "no"}, true},
};

class ScrambleTest : public ::testing::TestWithParam<ScrambleCase> {};

TEST_P(ScrambleTest, ReadsOtherwiseThanGivenWherePossible)
{
    const ScrambleCase &c = GetParam();
    for (int seed = 0; seed < Seeds; ++seed) {
        SeededShuffle seeded(seed);
        ExerciseShuffle shuffle;
        const std::vector<int> order = shuffle.scrambled(c.words);
        // The first seed that fails ends the case, and the message names it so that the run can be
        // repeated.
        ASSERT_TRUE(isOrderOf(order, static_cast<int>(c.words.size()))) << c.what << ", seed " << seed;
        if (c.canDiffer) {
            ASSERT_NE(wordsIn(c.words, order), c.words) << c.what << ", seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrambleTest, ::testing::ValuesIn(ScrambleCases));

TEST(ExerciseShuffle, TheSameSeedDealsTheSameOrder)
{
    const QStringList words{"My", "grandmother", "lives", "in", "a", "village"};
    for (int seed : {0, 7, 12345}) {
        std::vector<int> first;
        std::vector<int> firstScrambled;
        {
            // This block ends the first shuffle and its seed, so the second run starts from
            // nothing but the same number.
            SeededShuffle seeded(seed);
            ExerciseShuffle shuffle;
            first = shuffle.order(10);
            firstScrambled = shuffle.scrambled(words);
        }
        SeededShuffle seeded(seed);
        ExerciseShuffle shuffle;
        // The two calls come in the same sequence as in the first run, so each is compared after
        // the same earlier use of the shuffle.
        EXPECT_EQ(shuffle.order(10), first) << "seed " << seed;
        EXPECT_EQ(shuffle.scrambled(words), firstScrambled) << "seed " << seed;
    }
}

TEST(ExerciseShuffle, AnOrderHasEveryPositionOnce)
{
    SeededShuffle seeded(3);
    ExerciseShuffle shuffle;
    for (int count : {0, 1, 2, 5, 40})
        EXPECT_TRUE(isOrderOf(shuffle.order(count), count)) << count;
    // A negative count gives an empty order, the same as zero.
    EXPECT_TRUE(shuffle.order(-1).empty());
}

TEST(ExerciseShuffle, WithoutASeedTheOrdersDiffer)
{
    // 20 positions: two shuffles alike by chance are one in 20! (about 2.4e18).
    qunsetenv("MIRVELL_SHUFFLE_SEED");
    ExerciseShuffle first;
    ExerciseShuffle second;
    EXPECT_NE(first.order(20), second.order(20));
}

} // namespace
