/*
 * Deals out random orders from one engine, seeded once when the object is made. Each call moves
 * the engine on, so with a fixed seed the results repeat only if the calls come in the same order.
 */
#include "ExerciseShuffle.h"

#include <QRandomGenerator>

#include <numeric>

namespace {

constexpr const char *SeedVariable = "MIRVELL_SHUFFLE_SEED";

std::uint32_t seed()
{
    bool isNumber = false;
    // An unset variable or one that is not an unsigned number leaves isNumber false, and the
    // system's generator gives the seed.
    const auto fixed = qEnvironmentVariable(SeedVariable).toUInt(&isNumber);
    return isNumber ? fixed : QRandomGenerator::system()->generate();
}

// Orders are compared by their words, not positions: for "no", "no", "yes" the order 1, 0, 2 still
// reads the same.
QStringList wordsIn(const QStringList &words, const std::vector<int> &order)
{
    QStringList placed;
    for (int index : order)
        placed << words[index];
    return placed;
}

} // namespace

ExerciseShuffle::ExerciseShuffle() : m_engine(seed()) {}

std::vector<int> ExerciseShuffle::order(int count)
{
    // A negative count gives an empty order.
    std::vector<int> positions(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(positions.begin(), positions.end(), 0);
    shuffle(positions);
    return positions;
}

std::vector<int> ExerciseShuffle::scrambled(const QStringList &words)
{
    std::vector<int> positions = order(static_cast<int>(words.size()));
    QStringList distinct = words;
    distinct.removeDuplicates();
    if (distinct.size() < 2)
        return positions; // every order reads the same
    // Two distinct words make a different order with at least one in two tries.
    while (wordsIn(words, positions) == words)
        shuffle(positions);
    return positions;
}
