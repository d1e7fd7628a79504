/*
 * Checks two rules over progress records, each with a table of cases run in a loop. The first test
 * feeds a section's records one by one to a fresh SectionTally and compares the mark it gives. The
 * second hands a stored and a current record to storesNewResult, with a callback that plays the
 * pupil, and compares both the decision and whether the question came up. The text of a row is
 * printed on a mismatch, to tell which one failed.
 */
#include "SectionTally.h"
#include "ProgressRecord.h"
#include "ResultMerge.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TRecReport result(std::uint8_t kind, std::int32_t mark = 0)
{
    return progressRecord(kind, mark);
}

TEST(SectionTally, TheSectionMark)
{
    struct Case {
        const char *what;
        std::vector<TRecReport> records;
        // Three outcomes are told apart: a number, SectionWithoutMark when there is nothing to
        // count, and nullopt while some record keeps the section open.
        std::optional<std::int32_t> mark;
    };
    // Percentages take precedence: beside a 90, one pass and one fail leave the mark at 90.
    // Without percentages the mark is the share of passes, so two of three give 66.67, rounded to
    // 67. Halves go to the even number: 82.5 becomes 82, 83.5 becomes 84.
    const Case cases[] = {
        {"80 and 85 round to even", {result(KindResPercentPassed, 80), result(KindResPercentPassed, 85)}, 82},
        {"80 and 87 round to even", {result(KindResPercentPassed, 80), result(KindResPercentPassed, 87)}, 84},
        {"viewed and pass/fail add nothing", {result(KindResViewed), result(KindResPercentPassed, 90), result(KindResPassFail, 0), result(KindResPassFail, 1)}, 90},
        {"a failed grade keeps it open", {result(KindResPercentPassed, 90), result(KindResPercentFailed, 40)}, std::nullopt},
        {"not done keeps it open", {result(KindResPercentPassed, 90), result(KindResNotDone)}, std::nullopt},
        {"instruction only keeps it open", {result(KindResInstructionOnly), result(KindResPercentPassed, 90)}, std::nullopt},
        {"pass/fail only: the share of passes", {result(KindResPassFail, 1), result(KindResPassFail, 0), result(KindResViewed)}, 50},
        {"pass/fail only: two of three", {result(KindResPassFail, 1), result(KindResPassFail, 1), result(KindResPassFail, 0)}, 67},
        {"viewed only: no mark", {result(KindResViewed), result(KindResViewed)}, SectionWithoutMark},
    };
    for (const Case &c : cases) {
        SectionTally tally;
        for (const TRecReport &record : c.records)
            tally.add(record);
        EXPECT_EQ(tally.mark(), c.mark) << c.what;
    }
}

TEST(LessonRunner, TheMergeRule)
{
    struct Case {
        const char *what;
        TRecReport stored;
        TRecReport current;
        bool asked;
        // Has no effect in the rows where no question is expected, since the callback is then not
        // run.
        bool keepAnswer; // the pupil's answer to "keep the old mark?"
        bool stores;
    };
    // An equal mark replaces the old one without a question, a lower one asks first. A stored pass
    // is kept even against 100 percent, because the two kinds are not compared.
    const Case cases[] = {
        {"nothing stored", result(KindResNotDone), result(KindResNotDone), false, true, true},
        {"instruction stored", result(KindResInstructionOnly), result(KindResViewed), false, true, true},
        {"viewed, then graded", result(KindResViewed), result(KindResPercentPassed, 50), false, true, true},
        {"viewed, then nothing", result(KindResViewed), result(KindResNotDone), false, true, false},
        {"viewed, then instruction", result(KindResViewed), result(KindResInstructionOnly), false, true, false},
        {"pass, then pass", result(KindResPassFail, 1), result(KindResPassFail, 1), false, true, true},
        {"pass, then fail, keep", result(KindResPassFail, 1), result(KindResPassFail, 0), true, true, false},
        {"pass, then fail, replace", result(KindResPassFail, 1), result(KindResPassFail, 0), true, false, true},
        {"pass, then graded", result(KindResPassFail, 1), result(KindResPercentPassed, 100), false, true, false},
        {"fail, then fail", result(KindResPassFail, 0), result(KindResPassFail, 0), false, true, true},
        {"fail, then viewed", result(KindResPassFail, 0), result(KindResViewed), false, true, true},
        {"fail, then nothing", result(KindResPassFail, 0), result(KindResNotDone), false, true, false},
        {"fail, then instruction", result(KindResPassFail, 0), result(KindResInstructionOnly), false, true, false},
        {"75, then 75", result(KindResPercentPassed, 75), result(KindResPercentPassed, 75), false, true, true},
        {"75, then 74, keep", result(KindResPercentPassed, 75), result(KindResPercentFailed, 74), true, true, false},
        {"75, then 74, replace", result(KindResPercentPassed, 75), result(KindResPercentFailed, 74), true, false, true},
        {"failed 40, then nothing", result(KindResPercentFailed, 40), result(KindResNotDone, 0), true, true, false},
        {"unknown stored kind", result(9), result(KindResPercentPassed, 100), false, true, false},
    };
    for (const Case &c : cases) {
        bool asked = false;
        // The flag is set inside the callback, so a needless question fails the test even when the
        // decision comes out right.
        const bool stores = storesNewResult(c.stored, c.current, [&] {
            asked = true;
            return c.keepAnswer;
        });
        EXPECT_EQ(stores, c.stores) << c.what;
        EXPECT_EQ(asked, c.asked) << c.what;
    }
}

} // namespace
