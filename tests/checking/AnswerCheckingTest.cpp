// Checking typed answers against their keys, and turning right answers into a mark.

#include "AnswerKey.h"
#include "ComparableAnswer.h"
#include "Grading.h"
#include "U_ReportDataType.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One typed answer against the key of one item. The key lists all the right answers, and matching
// any of them is enough.
struct CheckingRow {
    const char *what;
    QStringList key;
    QString typed;
    bool right;
};

// Many rows come in pairs that mark a border: what has to be taken as the same, and the nearest
// thing that must not be. A contraction with two readings is right against either, so "He's got"
// answers "He has got" and "Tom's" answers "Tom is". Written out in full, "She is" and "She has"
// stay different. Commas may be left out or put in, but a full stop inside the answer may not be
// dropped.
const CheckingRow CheckingRows[] = {
    {"as written", {"My mother is a doctor."}, "My mother is a doctor.", true},
    {"letter case", {"My mother is a doctor."}, "my MOTHER is a Doctor.", true},
    {"spaces around and inside", {"My mother is a doctor."}, "  My   mother\tis a\u00A0doctor.  ", true},
    {"a space before a comma", {"Hello, Tom."}, "Hello , Tom", true},
    {"no final full stop", {"My mother is a doctor."}, "My mother is a doctor", true},
    {"another final mark", {"Where do you live?"}, "Where do you live.", true},
    {"several final marks", {"It was great!"}, "It was great!!!", true},
    {"a comma left out inside", {"Hello, Tom."}, "Hello Tom", true},
    {"a comma put in", {"I live in a small town."}, "I live, in a small town", true},
    {"a full stop inside is not a comma", {"My name is Anna. I am ten."}, "My name is Anna I am ten", false},
    {"curly apostrophe", {"I don't like tea."}, "I don\u2019t like tea.", true},
    {"grave accent for an apostrophe", {"It's my dog."}, "It`s my dog", true},
    {"don't / do not", {"I don't like tea."}, "I do not like tea.", true},
    {"do not / don't", {"I do not like tea."}, "I don't like tea", true},
    {"doesn't / does not", {"She doesn't live here."}, "She does not live here", true},
    {"can't / cannot", {"I can't swim."}, "I cannot swim.", true},
    {"cannot / can not", {"I cannot swim."}, "I can not swim.", true},
    {"won't / will not", {"We won't go."}, "We will not go.", true},
    {"isn't / is not", {"He isn't at home."}, "He is not at home.", true},
    {"isn't / he's not", {"He isn't at home."}, "He's not at home.", true},
    {"aren't / are not", {"They aren't ten."}, "They are not ten.", true},
    {"I'm / I am", {"I'm ten years old."}, "I am ten years old.", true},
    {"you're / you are", {"You're right."}, "you are right", true},
    {"it's / it is", {"It's a big town."}, "It is a big town.", true},
    {"he's / he has", {"He has got a sister."}, "He's got a sister.", true},
    {"he's means is or has, not anything", {"He's got a sister."}, "He was got a sister.", false},
    {"she is / she has are different", {"She is a sister."}, "She has a sister.", false},
    {"I'd / I would", {"I would like tea."}, "I'd like tea.", true},
    {"I've / I have", {"I have got a dog."}, "I've got a dog.", true},
    {"we'll / we will", {"We will visit them."}, "We'll visit them.", true},
    {"let's / let us", {"Let's go to the park."}, "Let us go to the park.", true},
    {"a contraction with a comma after it", {"Yes, it is, and it is big."}, "Yes, it's, and it's big", true},
    {"a name's 's may be is", {"Tom is a pupil."}, "Tom's a pupil.", true},
    {"its is not it's", {"It's a dog."}, "Its a dog.", false},
    {"the second right answer", {"I have got a brother.", "I've got a brother.", "I have a brother."},
     "I have a brother", true},
    {"none of several right answers", {"I have got a brother.", "I have a brother."}, "I has a brother", false},
    {"a word left out", {"My mother is a doctor."}, "My mother is doctor.", false},
    {"a word added", {"My mother is a doctor."}, "My mother is a good doctor.", false},
    {"an empty answer", {"Yes."}, "", false},
    {"spaces only", {"Yes."}, "   ", false},
    {"punctuation only", {"Yes."}, "...", false},
    {"Russian letters fold too", {"Привет"}, "ПРИВЕТ", true},
    {"a private-use character is no contraction", {"he \uE000 here"}, "he is here", false},
};

// GoogleTest finds this by the type of its argument, so it has to stand in the same namespace as
// CheckingRow. Without it a failed row would be printed as raw bytes.
void PrintTo(const CheckingRow &row, std::ostream *out)
{
    *out << row.what;
}

class AnswerChecking : public ::testing::TestWithParam<CheckingRow> {};

TEST_P(AnswerChecking, TypedAnswerAgainstItsKey)
{
    const CheckingRow &row = GetParam();
    // On failure the message also shows the typed answer in its comparable form, which tells
    // whether the folding or the key is to blame.
    EXPECT_EQ(AnswerKey(row.key).accepts(row.typed), row.right)
        << row.what << ": \"" << qPrintable(row.typed) << "\" read as \"" << qPrintable(comparableAnswer(row.typed))
        << "\"";
}

// The rows have no name function, so tests are numbered by their place in the table; the text in
// `what` tells which row failed.
INSTANTIATE_TEST_SUITE_P(Rows, AnswerChecking, ::testing::ValuesIn(CheckingRows));

// Tries both sides of the limit: an answer of exactly AnswerLengthLimit characters is accepted by
// a key that equals it, and one character more is refused.
TEST(AnswerCheckingLimits, AnAnswerLongerThanTheLimitIsNeverRight)
{
    const QString right = QString(AnswerLengthLimit, u'a');
    const AnswerKey key({right});
    EXPECT_TRUE(key.accepts(right));
    EXPECT_FALSE(key.accepts(right + u'a'));
    // Ten thousand characters, with a contraction in every word, are read in one pass.
    QString huge;
    // Each round adds 11 characters, so the loop stops after 910 rounds at 10010.
    while (huge.size() < 10000)
        huge += QStringLiteral("don't it's ");
    EXPECT_FALSE(key.accepts(huge));
    // The comparable form is still made for the whole long text: all 910 "don't" must come out as
    // "do not", with none lost at the end.
    EXPECT_EQ(comparableAnswer(huge).count(QStringLiteral("do not")), huge.count(QStringLiteral("don't")));
}

// A score as right answers out of total, the threshold in percent, and the grade that must come of
// them.
struct GradingRow {
    const char *what;
    Score score;
    int passThreshold;
    Grade grade;
};

// The percentage is rounded before it is held against the threshold, and halves go to the even
// neighbour. So 139 of 200, 69.5, becomes 70 and passes, while 137 of 200, 68.5, becomes 68 and
// fails. A score of no items is a failed 0 and not a division by zero.
const GradingRow GradingRows[] = {
    {"all right", {10, 10}, DefaultPassThreshold, {KindResPercentPassed, 100}},
    {"none right", {0, 10}, DefaultPassThreshold, {KindResPercentFailed, 0}},
    {"exactly the threshold", {7, 10}, DefaultPassThreshold, {KindResPercentPassed, 70}},
    {"just below the threshold", {6, 10}, DefaultPassThreshold, {KindResPercentFailed, 60}},
    {"69.5 rounds to the even 70 and passes", {139, 200}, DefaultPassThreshold, {KindResPercentPassed, 70}},
    {"70.5 rounds to the even 70", {141, 200}, DefaultPassThreshold, {KindResPercentPassed, 70}},
    {"68.5 rounds to the even 68 and fails", {137, 200}, DefaultPassThreshold, {KindResPercentFailed, 68}},
    {"two of three", {2, 3}, DefaultPassThreshold, {KindResPercentFailed, 67}},
    {"a threshold of the material", {8, 10}, 80, {KindResPercentPassed, 80}},
    {"below the material's threshold", {7, 10}, 80, {KindResPercentFailed, 70}},
    {"no items", {0, 0}, DefaultPassThreshold, {KindResPercentFailed, 0}},
};

void PrintTo(const GradingRow &row, std::ostream *out)
{
    *out << row.what;
}

class Grading : public ::testing::TestWithParam<GradingRow> {};

TEST_P(Grading, ScoreToMark)
{
    const GradingRow &row = GetParam();
    const Grade grade = gradeByPercentage(row.score, row.passThreshold);
    // Compared as int so that a failure prints the kinds as plain numbers.
    EXPECT_EQ(int(grade.kind), int(row.grade.kind)) << row.what;
    EXPECT_EQ(grade.mark, row.grade.mark) << row.what;
}

INSTANTIATE_TEST_SUITE_P(Rows, Grading, ::testing::ValuesIn(GradingRows));

// Goes through all scores of up to 400 items, 80600 of them, because a wrong rounding shows at a
// few halves only.
TEST(GradingRounding, TheSameAsTheSectionsMark)
{
    // The shell rounds a section's mean with the floating-point default, to the even neighbour.
    for (int total = 1; total <= 400; ++total) {
        for (int right = 0; right <= total; ++right) {
            // In the default rounding mode nearbyint takes a half to the even neighbour: 1 of 8 is
            // 12.5 and gives 12, 3 of 8 is 37.5 and gives 38. The total starts at 1, as 0 would
            // divide by zero.
            const auto expected = static_cast<std::int32_t>(std::nearbyint(100.0 * right / total));
            // Fatal, so that a broken rounding stops at the first wrong score and does not print
            // thousands.
            ASSERT_EQ(percentageOf({right, total}), expected) << right << " of " << total;
        }
    }
}

TEST(GradingScore, CountsTheRightItems)
{
    const Score score = scoreOf({true, false, true, true});
    EXPECT_EQ(score.right, 3);
    EXPECT_EQ(score.total, 4);
    // The mark of a pass-or-fail grade is 1 or 0 and no percentage, which is why its kind has to
    // be compared with it.
    EXPECT_EQ(gradePassFail(true), (Grade{KindResPassFail, 1}));
    EXPECT_EQ(gradePassFail(false), (Grade{KindResPassFail, 0}));
}

} // namespace
