// A section's total when its last exercise is finished: the average of its graded marks,
// the share of passes when it has only those, and no mark at all when nothing in it is
// graded. A section without a mark is still completed, shows the picture of a viewed
// exercise with no mark text, and its info line says it is done.

#include "CourseMarks.h"
#include "ProgressRecord.h"
#include "SectionMark.h"
#include "SectionTally.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TRecReport result(std::uint8_t kind, std::int32_t mark = 0)
{
    return progressRecord(kind, mark);
}

TEST(SectionTotal, TheSectionsRecordAndHowItsEntryShowsIt)
{
    struct Case {
        const char *what;
        std::vector<TRecReport> exercises;
        std::int32_t mark;
        const char *markText;
        const char *picture;
    };
    const Case cases[] = {
        {"every exercise only viewed", {result(KindResViewed), result(KindResViewed)}, SectionWithoutMark, "",
         "BitMap\\Vieving.bmp"},
        {"one exercise viewed", {result(KindResViewed)}, SectionWithoutMark, "", "BitMap\\Vieving.bmp"},
        {"graded marks: their average", {result(KindResViewed), result(KindResPercentPassed, 80), result(KindResPercentPassed, 87)},
         84, "84%", "BitMap\\4.bmp"},
        {"one graded mark among viewed ones", {result(KindResViewed), result(KindResPercentPassed, 95)}, 95, "95%",
         "BitMap\\5.bmp"},
        {"pass and fail only: the share of passes", {result(KindResPassFail, 1), result(KindResPassFail, 0)}, 50, "50%",
         "BitMap\\3.bmp"},
    };
    for (const Case &c : cases) {
        SectionTally tally;
        for (const TRecReport &exercise : c.exercises)
            tally.add(exercise);
        ASSERT_TRUE(tally.mark().has_value()) << c.what;
        TRecReport section = result(KindResNotDone);
        completeSection(section, *tally.mark());
        EXPECT_EQ(section.KindRes, KindResPercentPassed) << c.what;
        EXPECT_EQ(section.MarkRes, c.mark) << c.what;
        EXPECT_TRUE(isCompletedSection(section)) << c.what;
        const auto shown = sectionEntryMarkFor(section);
        ASSERT_TRUE(shown.has_value()) << c.what;
        EXPECT_EQ(shown->text, QString::fromUtf8(c.markText)) << c.what;
        EXPECT_EQ(shown->picture, QString::fromUtf8(c.picture)) << c.what;
        EXPECT_EQ(sectionInfoLine(section), QStringLiteral("Раздел выполнен.")) << c.what;
    }
}

TEST(SectionTotal, AnUnfinishedSectionHasNoTotal)
{
    SectionTally tally;
    tally.add(result(KindResViewed));
    tally.add(result(KindResInstructionOnly));
    EXPECT_FALSE(tally.mark().has_value());
}

// An exercise's own record keeps the mark rules as they were: a negative graded mark is
// shown as a number, never read as "no mark".
TEST(SectionTotal, OnlyASectionsRecordCanBeWithoutAMark)
{
    const auto exercise = entryMarkFor(result(KindResPercentPassed, SectionWithoutMark));
    ASSERT_TRUE(exercise.has_value());
    EXPECT_EQ(exercise->text, QStringLiteral("-1%"));
    EXPECT_EQ(exercise->picture, QStringLiteral("BitMap\\3.bmp"));
}

} // namespace
