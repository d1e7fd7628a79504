/*
 * Turns per-item results into a score, a whole percentage and the kind and mark of a grade.
 */
#include "Grading.h"

#include "U_ReportDataType.h"

#include <algorithm>

Score scoreOf(const std::vector<bool> &itemsRight)
{
    return {static_cast<int>(std::count(itemsRight.begin(), itemsRight.end(), true)),
            static_cast<int>(itemsRight.size())};
}

std::int32_t percentageOf(Score score)
{
    if (score.total <= 0)
        return 0;
    // In whole numbers, so that a half is exactly a half.
    const long long hundredfold = 100LL * score.right;
    // With 139 of 200, 13900 / 200 is 69 remainder 100; twice that equals the total and 69 is odd,
    // so the result is 70. With 141 of 200 the tie falls on 70, which is even and stays.
    long long whole = hundredfold / score.total;
    const long long twiceRemainder = 2 * (hundredfold % score.total);
    if (twiceRemainder > score.total || (twiceRemainder == score.total && whole % 2 != 0))
        ++whole;
    return static_cast<std::int32_t>(whole);
}

Grade gradeByPercentage(Score score, int passThreshold)
{
    const std::int32_t percentage = percentageOf(score);
    return {percentage >= passThreshold ? KindResPercentPassed : KindResPercentFailed, percentage};
}

Grade gradePassFail(bool passed)
{
    return {KindResPassFail, passed ? 1 : 0};
}
