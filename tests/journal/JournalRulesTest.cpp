// The rules of the class journal, without its window: when the last attempt is newer than
// the stored result, which attempt the stored one is, the class's weak points, and which
// letters of an answer differ from the nearest accepted one.

#include "AnswerMarking.h"
#include "DayDate.h"
#include "JournalCell.h"
#include "ProgressRecord.h"
#include "WeakPoints.h"

#include <gtest/gtest.h>

namespace {

const QDate Monday(2026, 3, 2);
const QDate Tuesday(2026, 3, 3);

TRecReport stored(std::uint8_t kind, std::int32_t mark, QDate day)
{
    return progressRecord(kind, mark, day.isValid() ? dayCountOf(day) : 0);
}

AttemptHead attemptOn(QDate day, std::optional<AttemptResult> result)
{
    return AttemptHead{day, 1, 1, result};
}

TEST(JournalCellRules, TheLastAttemptWithAResultIsComparedWithTheStoredResult)
{
    const AttemptResult passed86{KindResPercentPassed, 86};
    const AttemptResult failed40{KindResPercentFailed, 40};
    struct Row {
        const char *name;
        TRecReport stored;
        std::vector<AttemptHead> attempts;
        bool newer;
        int storedAttempt;
    };
    const Row rows[] = {
        {"no attempt", stored(KindResPercentPassed, 86, Monday), {}, false, -1},
        {"the stored one", stored(KindResPercentPassed, 86, Monday), {attemptOn(Monday, passed86)}, false, 0},
        {"nothing stored yet: a pupil working now", stored(KindResNotDone, 0, QDate()), {attemptOn(Monday, passed86)},
         true, -1},
        {"a later day", stored(KindResPercentPassed, 86, Monday),
         {attemptOn(Monday, passed86), attemptOn(Tuesday, passed86)}, true, 0},
        {"dropped at the better-mark question", stored(KindResPercentPassed, 86, Monday),
         {attemptOn(Monday, passed86), attemptOn(Monday, failed40)}, true, 0},
        {"left without an answer after the stored one", stored(KindResPercentPassed, 86, Monday),
         {attemptOn(Monday, passed86), attemptOn(Tuesday, std::nullopt)}, false, 0},
        {"the stored result came from the later of two", stored(KindResPercentPassed, 86, Monday),
         {attemptOn(Monday, passed86), attemptOn(Monday, failed40), attemptOn(Monday, passed86)}, false, 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const JournalCell cell = journalCellOf(row.stored, row.attempts);
        EXPECT_EQ(cell.newerAttempt, row.newer);
        EXPECT_EQ(cell.attempts, static_cast<int>(row.attempts.size()));
        EXPECT_EQ(cell.kind, row.stored.KindRes);
        EXPECT_EQ(storedAttemptIndex(row.stored, row.attempts), row.storedAttempt);
    }
}

TEST(JournalCellRules, PassedAndSortingMarks)
{
    struct Row {
        std::uint8_t kind;
        std::int32_t mark;
        bool passed;
        int sorting;
    };
    const Row rows[] = {
        {KindResNotDone, 0, false, -2},       {KindResInstructionOnly, 0, false, -1},
        {KindResPercentFailed, 40, false, 40}, {KindResPercentPassed, 86, true, 86},
        {KindResPassFail, 0, false, 0},        {KindResPassFail, 1, true, 100},
        {KindResViewed, 0, true, 100},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(int(row.kind));
        EXPECT_EQ(isPassedResult(row.kind, row.mark), row.passed);
        EXPECT_EQ(sortingMark(row.kind, row.mark), row.sorting);
    }
}

Attempt attemptWith(std::vector<AttemptItem> items)
{
    Attempt attempt;
    attempt.items = std::move(items);
    return attempt;
}

AttemptItem item(const char *task, const char *answer, bool right)
{
    return AttemptItem{QString::fromUtf8(task), QString::fromUtf8(answer), {QStringLiteral("key")}, right};
}

TEST(WeakPointRules, MostMissedFirstWithTheCommonestWrongAnswers)
{
    // Three pupils, the items in another order for each (a shuffled exercise).
    const std::vector<Attempt> last = {
        attemptWith({item("went", "goed", false), item("saw", "saw", true), item("ran", "run", false)}),
        attemptWith({item("ran", "ran", true), item("went", "goed", false), item("saw", "seed", false)}),
        attemptWith({item("saw", "saw", true), item("went", "", false), item("ran", "ran", true)}),
    };
    const std::vector<ItemWeakness> weak = weakPointsOf(last);
    ASSERT_EQ(weak.size(), 3u);
    EXPECT_EQ(weak[0].task, QStringLiteral("went"));
    EXPECT_EQ(weak[0].wrong, 3);
    EXPECT_EQ(weak[0].answered, 3);
    EXPECT_EQ(weak[0].commonWrongAnswers,
              (std::vector<std::pair<QString, int>>{{QStringLiteral("goed"), 2}, {QString(), 1}}));
    // One of three each: in the order the tasks first came.
    EXPECT_EQ(weak[1].task, QStringLiteral("saw"));
    EXPECT_EQ(weak[1].wrong, 1);
    EXPECT_EQ(weak[2].task, QStringLiteral("ran"));
    EXPECT_DOUBLE_EQ(weak[2].wrongShare(), 1.0 / 3);
    EXPECT_TRUE(weakPointsOf({}).empty());
}

TEST(AnswerMarkingRules, TheLettersThatDifferFromTheNearestAcceptedAnswerAsTheCheckingSeesThem)
{
    struct Row {
        const char *name;
        const char *answer;
        QStringList accepted;
        const char *nearest;
        const char *wrongLetters; // 'x' under each wrong letter
    };
    const Row rows[] = {
        {"right", "cat", {"cat"}, "cat", "..."},
        {"a short word wrong is marked whole", "cot", {"cat"}, "cat", "xxx"},
        {"a dropped letter: the two around it", "homwork", {"homework"}, "homework", "..xx..."},
        {"an added letter", "homeworrk", {"homework"}, "homework", ".......x."},
        {"a changed letter", "homewerk", {"homework"}, "homework", ".....x.."},
        {"the nearest of two keys", "I go to scool", {"I went home", "I go to school"}, "I go to school",
         ".........xx.."},
        {"a contraction is no mistake", "I'm go home", {"I am going home"}, "I am going home", "....xx....."},
        {"a spelling variant is no mistake", "my favorite colour is bleu", {"My favourite colour is blue"},
         "My favourite colour is blue", "......................xxxx"},
        {"a Cyrillic look-alike is no mistake", "I h\u0430ve a dog", {"I have a cat"}, "I have a cat",
         ".........xxx"},
        {"blanks at the ends are no mistake", " cot ", {"cat"}, "cat", ".xxx."},
        {"no key", "cat", {}, "", "xxx"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString answer = QString::fromUtf8(row.answer);
        const MarkedAnswer marked = markAnswer(answer, row.accepted);
        EXPECT_EQ(marked.nearest, QString::fromUtf8(row.nearest));
        QString letters;
        for (bool wrong : marked.wrong)
            letters += wrong ? u'x' : u'.';
        EXPECT_EQ(letters, QString::fromUtf8(row.wrongLetters));
    }
    EXPECT_EQ(markedAnswerHtml(QStringLiteral("a c<t"), markAnswer(QStringLiteral("a c<t"), {QStringLiteral("a cat")})),
              QStringLiteral("a <span style=\"color:#C62828; text-decoration:underline\">c&lt;t</span>"));
}

} // namespace
