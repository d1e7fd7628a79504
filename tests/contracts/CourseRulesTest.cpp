#include "ContinueCode.h"
#include "ExerciseKinds.h"
#include "U_DataBaseType.h"
#include "U_ReportDataType.h"
#include "U_UserDataType.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The groupings of the result kinds that the runner's order rule, its section total and
// every reader of a section's completion share.
TEST(CourseRules, TheGroupingsOfTheKinds)
{
    struct Case {
        std::uint8_t kind;
        bool done;     // lets the next exercise run in strict order
        bool finished; // lets the section be completed
        bool graded;   // adds its mark to the section's percentage
    };
    const Case cases[] = {
        {KindResNotDone, false, false, false},
        {KindResViewed, true, true, false},
        {KindResPassFail, true, true, false},
        {KindResPercentPassed, true, true, true},
        {KindResPercentFailed, true, false, true},
        {KindResInstructionOnly, false, false, false},
        {6, true, true, false}, // a kind the course does not define holds nothing back
        {255, true, true, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(countsAsDone(c.kind), c.done) << int(c.kind);
        EXPECT_EQ(countsAsFinished(c.kind), c.finished) << int(c.kind);
        EXPECT_EQ(isGraded(c.kind), c.graded) << int(c.kind);
    }
}

TEST(CourseRules, OnlyAGradedPassMarksASectionCompleted)
{
    TRecReport section;
    std::memset(&section, 0xAB, sizeof section);
    for (std::uint8_t kind : {KindResNotDone, KindResViewed, KindResPassFail, KindResPercentFailed,
                              KindResInstructionOnly}) {
        section.KindRes = kind;
        EXPECT_FALSE(isCompletedSection(section)) << int(kind);
    }
    const TRecReport before = section;
    completeSection(section, 84);
    EXPECT_TRUE(isCompletedSection(section));
    EXPECT_EQ(section.MarkRes, 84);
    // The record's other bytes stay as they were read.
    EXPECT_EQ(std::memcmp(section.Reserved0, before.Reserved0, sizeof section.Reserved0), 0);
    EXPECT_EQ(std::memcmp(&section.DateBegin, &before.DateBegin, sizeof(TRecReport) - offsetof(TRecReport, DateBegin)), 0);
}

TEST(CourseRules, OnlyOneMeansStrictOrderAndThreeTheNextExercise)
{
    TRecUser pupil{};
    for (std::uint8_t setting : {0, 2, 255}) {
        pupil.OrderStrict = setting;
        EXPECT_FALSE(worksInStrictOrder(pupil)) << int(setting);
    }
    pupil.OrderStrict = 1;
    EXPECT_TRUE(worksInStrictOrder(pupil));
    EXPECT_EQ(ContinueWithNextExercise, 3);
    EXPECT_NE(BackToTheMenu, ContinueWithNextExercise);
}

// The kinds the course database accepts are exactly those a module runs: one row each,
// from 1 without a gap.
TEST(CourseRules, ExerciseKindsAreTheRowsOfTheTable)
{
    EXPECT_EQ(FirstExerciseKind, 1);
    EXPECT_EQ(LastExerciseKind, ExerciseKinds.size());
    for (int kind = 0; kind <= 255; ++kind) {
        const auto row = exerciseKind(static_cast<std::uint8_t>(kind));
        EXPECT_EQ(isExerciseKind(static_cast<std::uint8_t>(kind)), kind >= 1 && kind <= LastExerciseKind) << kind;
        if (row) {
            EXPECT_EQ(row->kind, kind);
        }
    }
}

} // namespace
