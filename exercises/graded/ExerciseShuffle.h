#pragma once

#include <QStringList>

#include <algorithm>
#include <random>
#include <vector>

// The order in which an exercise deals out its items, options and words: new for every
// exercise the pupil opens, and the same every time when the variable
// MIRVELL_SHUFFLE_SEED holds a number (tests and automation).
class ExerciseShuffle {
public:
    ExerciseShuffle();

    template <typename T>
    void shuffle(std::vector<T> &items)
    {
        std::shuffle(items.begin(), items.end(), m_engine);
    }

    // The positions 0 to count - 1 in a new order.
    std::vector<int> order(int count);

    // An order of the words that does not read as the words themselves, wherever their
    // words allow another order.
    std::vector<int> scrambled(const QStringList &words);

private:
    std::mt19937 m_engine;
};
