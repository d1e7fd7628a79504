/*
 * Checks the section mark and the merge rule of SectionTotal.h on records built from bare kind
 * numbers, so a change to the numbering itself would fail here. One table feeds lists of results
 * to a SectionTally and compares the mark; the other passes a stored and a current result to
 * storesNewResult, with a callback that plays the pupil's answer.
 */
#include "SectionTotal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

TRecReport result(std::uint8_t kind, std::int32_t mark = 0)
{
    TRecReport record;
    // Clears the whole record, padding included, so that fields no row sets are zero and not
    // leftovers from the stack. This relies on TRecReport being a plain record.
    std::memset(&record, 0, sizeof record);
    record.KindRes = kind;
    record.MarkRes = mark;
    return record;
}

TEST(SectionTotal, TheSectionMark)
{
    struct Case {
        const char *what;
        std::vector<TRecReport> records;
        std::optional<std::int32_t> mark;
    };
    // As the row names tell, kind 0 is not done, 1 viewed, 2 pass/fail, 3 a passed grade, 4 a
    // failed grade and 5 instruction only. Kinds 0, 4 and 5 keep the section open, which shows as
    // no value. Here a section of viewed exercises alone counts as 100.
    const Case cases[] = {
        {"80 and 85 round to even", {result(3, 80), result(3, 85)}, 82},
        {"80 and 87 round to even", {result(3, 80), result(3, 87)}, 84},
        {"viewed and pass/fail add nothing", {result(1), result(3, 90), result(2, 0), result(2, 1)}, 90},
        {"a failed grade keeps it open", {result(3, 90), result(4, 40)}, std::nullopt},
        {"not done keeps it open", {result(3, 90), result(0)}, std::nullopt},
        {"instruction only keeps it open", {result(5), result(3, 90)}, std::nullopt},
        {"pass/fail only: the share of passes", {result(2, 1), result(2, 0), result(1)}, 50},
        {"pass/fail only: two of three", {result(2, 1), result(2, 1), result(2, 0)}, 67},
        {"viewed only", {result(1), result(1)}, 100},
    };
    for (const Case &c : cases) {
        SectionTally tally;
        for (const TRecReport &record : c.records)
            tally.add(record);
        EXPECT_EQ(tally.mark(), c.mark) << c.what;
    }
}

TEST(SectionTotal, TheMerge)
{
    struct Case {
        const char *what;
        TRecReport stored;
        TRecReport current;
        bool asked;
        bool keepAnswer; // the pupil's answer to "keep the old mark?"
        bool stores;
    };
    // For pass/fail records the mark is 1 or 0; for graded ones it is the percentage. A current
    // mark below a stored grade triggers the question, so result(4, 40) followed by result(0, 0)
    // asks, because 0 is less than 40.
    const Case cases[] = {
        {"nothing stored", result(0), result(0), false, true, true},
        {"instruction stored", result(5), result(1), false, true, true},
        {"viewed, then graded", result(1), result(3, 50), false, true, true},
        {"viewed, then nothing", result(1), result(0), false, true, false},
        {"viewed, then instruction", result(1), result(5), false, true, false},
        {"pass, then pass", result(2, 1), result(2, 1), false, true, true},
        {"pass, then fail, keep", result(2, 1), result(2, 0), true, true, false},
        {"pass, then fail, replace", result(2, 1), result(2, 0), true, false, true},
        {"pass, then graded", result(2, 1), result(3, 100), false, true, false},
        {"fail, then fail", result(2, 0), result(2, 0), false, true, true},
        {"fail, then viewed", result(2, 0), result(1), false, true, true},
        {"fail, then nothing", result(2, 0), result(0), false, true, false},
        {"fail, then instruction", result(2, 0), result(5), false, true, false},
        {"75, then 75", result(3, 75), result(3, 75), false, true, true},
        {"75, then 74, keep", result(3, 75), result(4, 74), true, true, false},
        {"75, then 74, replace", result(3, 75), result(4, 74), true, false, true},
        {"failed 40, then nothing", result(4, 40), result(0, 0), true, true, false},
        {"unknown stored kind", result(9), result(3, 100), false, true, false},
    };
    for (const Case &c : cases) {
        bool asked = false;
        // The callback is the sole way to the pupil's answer, so whether it ran is checked apart
        // from the decision.
        const bool stores = storesNewResult(c.stored, c.current, [&] {
            asked = true;
            return c.keepAnswer;
        });
        EXPECT_EQ(stores, c.stores) << c.what;
        EXPECT_EQ(asked, c.asked) << c.what;
    }
}

} // namespace
