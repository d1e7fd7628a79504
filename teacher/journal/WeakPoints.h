#pragma once

#include "Attempt.h"

#include <QString>

#include <utility>
#include <vector>

// One item of an exercise across the class: how many pupils got it wrong at their last
// attempt, and the wrong answers given most often.
struct ItemWeakness {
    QString task;
    int wrong = 0;
    int answered = 0; // pupils whose last attempt had the item
    std::vector<std::pair<QString, int>> commonWrongAnswers; // most often first, at most three

    double wrongShare() const { return answered > 0 ? double(wrong) / answered : 0.0; }
    bool operator==(const ItemWeakness &) const = default;
};

// `lastAttempts`: each pupil's last attempt of the exercise. Items are told apart by their
// task, as the order may be shuffled. Most missed first; among equals, in task order.
// An item left empty counts as wrong, with the answer "" among the wrong ones.
std::vector<ItemWeakness> weakPointsOf(const std::vector<Attempt> &lastAttempts);
