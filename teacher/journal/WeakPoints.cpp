/*
 * Tallies the items of the given attempts by task, then ranks them. A hash gives each task its
 * index in two parallel lists, the counts and the wrong answers. Once the attempts are read, each
 * item's wrong answers are copied beside its counts, sorted and cut short, and the items
 * themselves are sorted last.
 */
#include "WeakPoints.h"

#include <QHash>

#include <algorithm>
#include <map>

std::vector<ItemWeakness> weakPointsOf(const std::vector<Attempt> &lastAttempts)
{
    std::vector<ItemWeakness> items;
    QHash<QString, std::size_t> byTask;
    std::vector<std::map<QString, int>> wrongAnswers;
    for (const Attempt &attempt : lastAttempts) {
        for (const AttemptItem &item : attempt.items) {
            auto found = byTask.find(item.task);
            if (found == byTask.end()) {
                found = byTask.insert(item.task, items.size());
                items.push_back(ItemWeakness{item.task, 0, 0, {}});
                wrongAnswers.emplace_back();
            }
            ItemWeakness &weakness = items[found.value()];
            ++weakness.answered;
            if (!item.right) {
                ++weakness.wrong;
                ++wrongAnswers[found.value()][item.answer.trimmed()];
            }
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto &common = items[i].commonWrongAnswers;
        common.assign(wrongAnswers[i].begin(), wrongAnswers[i].end());
        // The map gives the answers in string order, which the stable sort keeps among equal
        // counts.
        std::stable_sort(common.begin(), common.end(),
                         [](const auto &a, const auto &b) { return a.second > b.second; });
        if (common.size() > 3)
            common.resize(3);
    }
    // Sorting the items any earlier would break the index they share with wrongAnswers.
    std::stable_sort(items.begin(), items.end(), [](const ItemWeakness &a, const ItemWeakness &b) {
        return a.wrongShare() > b.wrongShare();
    });
    return items;
}
