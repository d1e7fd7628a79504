#include "ContinueCode.h"
#include "ExerciseKinds.h"
#include "U_DataBaseType.h"
#include "U_ReportDataType.h"
#include "U_UserDataType.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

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

// What the course's design gives each kind: its module, which of the six files are joined
// to the folder, whether the folder replaces PathExec, what comes from the exercise the
// kind builds on, and whether the pupil's recording is named.
TEST(CourseRules, EveryKindIsPreparedAsTheCourseDesignSays)
{
    using Earlier = EarlierRecording;
    struct Row {
        std::uint8_t kind;
        ExerciseModule module;
        const char *joined; // "111111": FileName1 to FileName6
        bool folder;
        Earlier earlier;
        bool records;
    };
    const Row design[] = {
        {1, ExerciseModule::Drill01, "100000", false, Earlier::None, false},
        {2, ExerciseModule::Drill02, "111111", true, Earlier::None, false},
        {3, ExerciseModule::Drill02, "111111", true, Earlier::None, false},
        {4, ExerciseModule::Drill02, "111111", true, Earlier::None, false},
        {5, ExerciseModule::Drill05, "111111", false, Earlier::None, true},
        {6, ExerciseModule::Drill06, "111111", false, Earlier::None, false},
        {7, ExerciseModule::Drill07, "111111", false, Earlier::None, false},
        {8, ExerciseModule::Drill08, "111111", false, Earlier::None, true},
        {9, ExerciseModule::Drill02, "101101", true, Earlier::RecordingAndSecondFile, false},
        {10, ExerciseModule::Drill08, "111111", false, Earlier::None, true},
        {11, ExerciseModule::Drill02, "101111", true, Earlier::RecordingOnly, false},
        {12, ExerciseModule::Drill08, "111111", false, Earlier::None, true},
        {13, ExerciseModule::Drill02, "101111", true, Earlier::RecordingOnly, false},
        {14, ExerciseModule::Drill14, "111111", false, Earlier::None, false},
        {15, ExerciseModule::Drill15, "111010", false, Earlier::None, false},
        {16, ExerciseModule::Drill16, "111110", false, Earlier::None, false},
        {17, ExerciseModule::Drill16, "111110", false, Earlier::None, false},
        {18, ExerciseModule::Drill18, "111110", false, Earlier::None, false},
        {19, ExerciseModule::Drill18, "111110", false, Earlier::None, false},
        {20, ExerciseModule::Drill20, "111110", false, Earlier::None, false},
        {21, ExerciseModule::Drill16, "111110", false, Earlier::None, false},
        {22, ExerciseModule::Drill22, "111111", false, Earlier::None, false},
    };
    ASSERT_EQ(std::size(design), ExerciseKinds.size());
    for (const Row &expected : design) {
        const auto row = exerciseKind(expected.kind);
        ASSERT_TRUE(row.has_value()) << int(expected.kind);
        EXPECT_EQ(row->module, expected.module) << int(expected.kind);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(row->joinedFiles[i], expected.joined[i] == '1') << int(expected.kind) << " file " << i + 1;
        EXPECT_EQ(row->folderIntoPathExec, expected.folder) << int(expected.kind);
        EXPECT_EQ(row->earlier, expected.earlier) << int(expected.kind);
        EXPECT_EQ(row->recordsThePupil, expected.records) << int(expected.kind);
        EXPECT_EQ(row->alwaysViewed, expected.kind == 1) << int(expected.kind);
    }
}

// A variant is its kind to the shell: it names a kind of the table and a material of its own.
TEST(CourseRules, EveryVariantBelongsToAKind)
{
    for (const ExerciseVariant &variant : ExerciseVariants) {
        ASSERT_TRUE(isExerciseKind(variant.kind)) << variant.name;
        EXPECT_NE(variant.material, exerciseKind(variant.kind)->material) << variant.name;
        EXPECT_EQ(exerciseMaterial(variant.kind, variant.name), variant.material);
        EXPECT_FALSE(exerciseMaterial(variant.kind, "no such variant").has_value());
    }
    EXPECT_EQ(exerciseMaterial(14, ""), Material::Translation);
    EXPECT_EQ(exerciseMaterial(14, "dictation"), Material::Dictation);
    EXPECT_FALSE(exerciseMaterial(2, "dictation").has_value());
    EXPECT_FALSE(exerciseMaterial(LastExerciseKind + 1, "").has_value());
}

} // namespace
