// The rules of the class journal, without its window: when the last attempt is newer than
// the stored result, which attempt the stored one is, a section's state and its standing
// against a due date, the file of due dates, how a column's heading fits, the class's weak
// points, and which letters of an answer differ from the nearest accepted one.

#include "AnswerMarking.h"
#include "ColumnHeading.h"
#include "DayDate.h"
#include "DueDateList.h"
#include "JournalCell.h"
#include "ProgressRecord.h"
#include "SectionMark.h"
#include "SectionState.h"
#include "WeakPoints.h"

#include <gtest/gtest.h>

namespace {

// Two neighbouring days, enough to tell an attempt of the same day from a later one.
const QDate Monday(2026, 3, 2);
const QDate Tuesday(2026, 3, 3);

// An invalid day is stored as day count 0, which stands for no day; dayCountOf is asked only about
// real dates.
TRecReport stored(std::uint8_t kind, std::int32_t mark, QDate day)
{
    return progressRecord(kind, mark, day.isValid() ? dayCountOf(day) : 0);
}

// The two numbers are the same for every attempt, so the cases differ only by day and result. A
// nullopt result is an attempt left without an answer.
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
        // Oldest first: the last element is the latest attempt.
        std::vector<AttemptHead> attempts;
        bool newer;
        // An index into attempts, or -1 when none of them matches the stored result.
        int storedAttempt;
    };
    // Both the day and the result are compared. A failed 40 on the same Monday as the stored 86
    // counts as newer, and so does another 86 on Tuesday. Tuesday's attempt without a result is
    // passed over, which leaves Monday's as the last and nothing newer. In the last row attempts 0
    // and 2 both match the stored result, and the later one, 2, is taken.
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
        // Attempts without a result are counted here too, although the comparison passes over
        // them.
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
    // The negative marks keep the unmarked kinds below a real 0%: not done is -2 and instruction
    // only is -1. For pass/fail results the mark decides, with 1 sorted as 100, while a percentage
    // takes its passing from the kind. A viewed exercise has mark 0 but is passed and sorts as
    // 100.
    const Row rows[] = {
        {KindResNotDone, 0, false, -2},       {KindResInstructionOnly, 0, false, -1},
        {KindResPercentFailed, 40, false, 40}, {KindResPercentPassed, 86, true, 86},
        {KindResPassFail, 0, false, 0},        {KindResPassFail, 1, true, 100},
        {KindResViewed, 0, true, 100},
    };
    for (const Row &row : rows) {
        // Cast to int because a std::uint8_t would be printed as a character.
        SCOPED_TRACE(int(row.kind));
        EXPECT_EQ(isPassedResult(row.kind, row.mark), row.passed);
        EXPECT_EQ(sortingMark(row.kind, row.mark), row.sorting);
    }
}

// Without a day the result gets day count 0, which suits the section's own results below: their
// last day has to come from the exercises.
StoredResult on(std::uint8_t kind, std::int32_t mark, QDate day = QDate())
{
    return StoredResult{kind, mark, day.isValid() ? dayCountOf(day) : 0};
}

TEST(SectionStateRules, CompletedWithOrWithoutAMarkOrHowManyArePassed)
{
    const QDate wednesday(2026, 3, 4);
    struct Row {
        const char *name;
        // The section's own stored result, which decides completed and percentage; the exercises
        // give the count of passed ones and the last day.
        StoredResult section;
        std::vector<StoredResult> exercises;
        bool completed;
        std::optional<std::int32_t> percentage;
        int passed;
        QDate lastDay;
    };
    // In the second row the days are Monday and Wednesday, so the last day is Wednesday.
    // SectionWithoutMark turns into no percentage, yet the section is completed. In the fourth row
    // nothing is passed, but the failed exercise of Tuesday still sets the last day. In the fifth,
    // a pass and a viewing make 2 passed of 3, and the failed 60% is not counted.
    const Row rows[] = {
        {"untouched", {}, {{}, {}}, false, std::nullopt, 0, QDate()},
        {"completed with its percentage", on(KindResPercentPassed, 85),
         {on(KindResPercentPassed, 85, Monday), on(KindResViewed, 0, wednesday)}, true, 85, 2, wednesday},
        {"nothing graded: completed without a percentage", on(KindResPercentPassed, SectionWithoutMark),
         {on(KindResViewed, 0, Monday), on(KindResViewed, 0, Tuesday)}, true, std::nullopt, 2, Tuesday},
        {"failed exercises were done but are not passed", {},
         {on(KindResPercentFailed, 30, Monday), on(KindResPassFail, 0, Tuesday), on(KindResInstructionOnly, 0, Monday)},
         false, std::nullopt, 0, Tuesday},
        {"passed and viewed count", {},
         {on(KindResPassFail, 1, Monday), on(KindResViewed, 0, Monday), on(KindResPercentFailed, 60, Monday)}, false,
         std::nullopt, 2, Monday},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const SectionState state = sectionStateOf(row.section, row.exercises);
        EXPECT_EQ(state.completed, row.completed);
        EXPECT_EQ(state.percentage, row.percentage);
        EXPECT_EQ(state.passed, row.passed);
        EXPECT_EQ(state.exercises, static_cast<int>(row.exercises.size()));
        EXPECT_EQ(state.lastDay, row.lastDay);
    }
}

TEST(SectionStateRules, ADueDateIsMetOnItsDayAndMissedOnlyOnceItHasPassed)
{
    const QDate due(2026, 3, 10);
    // Left at its defaults: not completed and with no last day.
    SectionState open;
    SectionState doneOnTheDay;
    doneOnTheDay.completed = true;
    doneOnTheDay.lastDay = due;
    // A copy that differs only in its last day, 11 March instead of 10 March.
    SectionState doneLate = doneOnTheDay;
    doneLate.lastDay = due.addDays(1);
    struct Row {
        const char *name;
        SectionState state;
        QDate due;
        QDate today;
        DueState expected;
    };
    // Without a due date the state is None. A completed section is judged by its last day: 10
    // March against a due 10 March is in time, and 11 March is late. One not completed is judged
    // by today: still pending on 10 March, overdue on 11 March. In the last row the due date is 7
    // March and the last day 11 March, which is late with a today of 10 March.
    const Row rows[] = {
        {"no date", open, QDate(), due.addDays(30), DueState::None},
        {"not done, the date ahead", open, due, due.addDays(-1), DueState::Pending},
        {"not done, on the day itself", open, due, due, DueState::Pending},
        {"not done, the day after", open, due, due.addDays(1), DueState::Overdue},
        {"done on the day", doneOnTheDay, due, due.addDays(5), DueState::InTime},
        {"done the day after", doneLate, due, due.addDays(5), DueState::Late},
        {"done late, told before the date has passed too", doneLate, due.addDays(-3), due, DueState::Late},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(dueStateOf(row.state, row.due, row.today), row.expected);
    }
}

TEST(JournalCellRules, ASectionIsPassedAndSortedByItsState)
{
    // Fills only the cell's section part, with 0 of 2 exercises passed even when completed is
    // true. A completed cell must therefore be passed because of that flag and not because of the
    // count.
    const auto sectionCell = [](bool completed, std::optional<std::int32_t> percentage) {
        JournalCell cell;
        cell.section = SectionState{completed, percentage, 0, 2, QDate()};
        return cell;
    };
    struct Row {
        const char *name;
        JournalCell cell;
        bool passed;
        int sorting;
    };
    // The last two expected marks are taken from sortingMark itself, so sections and single
    // exercises keep one scale: 100 for completed without a percentage, -2 for not completed.
    const Row rows[] = {
        {"completed with 85%", sectionCell(true, 85), true, 85},
        {"completed with nothing graded: as a viewed exercise", sectionCell(true, std::nullopt), true,
         sortingMark(KindResViewed, 0)},
        {"not completed: below every mark", sectionCell(false, std::nullopt), false, sortingMark(KindResNotDone, 0)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isPassedCell(row.cell), row.passed);
        EXPECT_EQ(sortingMarkOf(row.cell), row.sorting);
    }
}

TEST(DueDateListRules, ReadsTheDatesAndTellsTheLineOfAFault)
{
    struct Row {
        const char *name;
        QByteArray text;
        std::map<std::int32_t, QDate> dates;
        const char *fault; // a part of the message; empty: read
    };
    const Row rows[] = {
        {"empty", "", {}, ""},
        {"comments and blank lines", "# сроки\n\n  \n", {}, ""},
        {"two sections, Windows line ends", "1\t2026-03-10\r\n# later\r\n3\t2026-04-01\r\n",
         {{1, QDate(2026, 3, 10)}, {3, QDate(2026, 4, 1)}}, ""},
        {"a byte-order mark", "\xEF\xBB\xBF" "2\t2026-05-20\n", {{2, QDate(2026, 5, 20)}}, ""},
        {"spaces instead of a tab", "# сроки\n1 2026-03-10\n", {}, "строка 2: нужны номер раздела и дата через табуляцию"},
        {"a date the other way round", "1\t10.03.2026\n", {}, "строка 1: «10.03.2026» — не дата вида ГГГГ-ММ-ДД."},
        {"no such day", "1\t2026-02-30\n", {}, "строка 1: «2026-02-30» — не дата вида ГГГГ-ММ-ДД."},
        {"no section number", "first\t2026-03-10\n", {}, "строка 1: «first» — не номер раздела (число от 1)."},
        {"section 0", "0\t2026-03-10\n", {}, "строка 1: «0» — не номер раздела (число от 1)."},
        {"a section twice", "1\t2026-03-10\n1\t2026-03-11\n", {}, "строка 2: срок раздела 1 уже задан выше."},
        {"not UTF-8", "# \xC1\xD1\n1\t2026-03-10\n", {}, "не в кодировке UTF-8: его нужно сохранить в ней."},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The name serves only for the messages: the text comes in as bytes and no file is opened.
        const auto list = DueDateList::read(row.text, QStringLiteral("DueDates.txt"));
        // Tests the first character, which is the closing zero for an empty string: such a row
        // expects the text to be read.
        if (*row.fault) {
            ASSERT_FALSE(list);
            EXPECT_TRUE(list.error().startsWith(QStringLiteral("Файл сроков «DueDates.txt»"))) << qPrintable(list.error());
            EXPECT_TRUE(list.error().contains(QString::fromUtf8(row.fault))) << qPrintable(list.error());
            // A refused text has no value, so the checks below must not be reached.
            continue;
        }
        ASSERT_TRUE(list) << qPrintable(list.error());
        EXPECT_EQ(list.value().dates(), row.dates);
    }
}

TEST(DueDateListRules, ADateSetChangesItsLineOnlyAndKeepsTheOthersAsWritten)
{
    // Not const, so that the list can be moved out below; after that it is not to be used again.
    auto list = DueDateList::read("# сроки 7 «Б»\n2\t2026-03-10\n# конец четверти\n5\t2026-04-01\n", QStringLiteral("DueDates.txt"));
    ASSERT_TRUE(list);
    DueDateList changed = std::move(list).value();
    // Three kinds of change: section 5 has a line, which is rewritten in its place; section 7 has
    // none and is added at the end; a null date takes the line of section 2 away.
    changed.set(5, QDate(2026, 4, 3));
    changed.set(7, QDate(2026, 5, 15));
    changed.set(2, QDate());
    // Both comments survive, even the one that stood right after the removed line.
    EXPECT_EQ(changed.bytes(), QByteArray("# сроки 7 «Б»\n# конец четверти\n5\t2026-04-03\n7\t2026-05-15\n"));
    EXPECT_EQ(changed.dates(), (std::map<std::int32_t, QDate>{{5, QDate(2026, 4, 3)}, {7, QDate(2026, 5, 15)}}));
    // What is written must be readable again, with the same dates.
    const auto again = DueDateList::read(changed.bytes(), QStringLiteral("DueDates.txt"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again.value().dates(), changed.dates());
}

TEST(ColumnHeadingRules, TheNumberAndAsMuchOfTheTitleAsFits)
{
    // Stands in for the font's measure, so the widths in the table are simply numbers of
    // characters.
    const auto letters = [](const QString &text) { return static_cast<int>(text.size()); }; // a letter a unit
    struct Row {
        const char *name;
        int number;
        const char *title;
        int width;
        const char *heading;
    };
    // The exact fit is 22: 3 for the number, dot and space, and 19 for the title. At width 30 the
    // heading for number 12 takes 28 with its ellipsis, and the next word would make it 31. If not
    // even the first word fits, it is cut by letters: 3 + 4 + 1 = 8. The title with extra spaces
    // would take 22 as written but takes 16 with single spaces, so it fits into 20 whole.
    const Row rows[] = {
        {"all of it", 3, "Перевод предложений", 40, "3. Перевод предложений"},
        {"exactly", 3, "Перевод предложений", 22, "3. Перевод предложений"},
        {"the first words that fit", 12, "Слова урока: знакомство со словами", 30, "12. Слова урока: знакомство…"},
        {"one word", 3, "Перевод предложений", 12, "3. Перевод…"},
        {"the first letters of a long word", 3, "Произношение", 8, "3. Прои…"},
        {"the number alone", 3, "Перевод", 3, "3"},
        {"spaces in the title do not count twice", 1, "  Текст   и  слова ", 20, "1. Текст и слова"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString heading = fittedHeading(row.number, QString::fromUtf8(row.title), row.width, letters);
        EXPECT_EQ(heading, QString::fromUtf8(row.heading));
        // A one-character heading is let through whatever the width, since the number is the least
        // that can be shown.
        EXPECT_TRUE(heading.size() == 1 || letters(heading) <= row.width) << qPrintable(heading);
    }
}

Attempt attemptWith(std::vector<AttemptItem> items)
{
    Attempt attempt;
    attempt.items = std::move(items);
    return attempt;
}

// The accepted key is the same in every item and matches none of the answers. The counting must
// therefore go by the right flag and not compare the answers again.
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
    // Items are gathered by their task and not by their position, which differs from pupil to
    // pupil. That gives went 3 wrong of 3, and saw and ran 1 wrong of 3 each.
    const std::vector<ItemWeakness> weak = weakPointsOf(last);
    ASSERT_EQ(weak.size(), 3u);
    EXPECT_EQ(weak[0].task, QStringLiteral("went"));
    EXPECT_EQ(weak[0].wrong, 3);
    EXPECT_EQ(weak[0].answered, 3);
    // An empty answer counts as a wrong one and is listed as such, after the one given twice.
    EXPECT_EQ(weak[0].commonWrongAnswers,
              (std::vector<std::pair<QString, int>>{{QStringLiteral("goed"), 2}, {QString(), 1}}));
    // One of three each: in the order the tasks first came.
    EXPECT_EQ(weak[1].task, QStringLiteral("saw"));
    // The equal shares show the rule for ties: saw comes before ran in the first pupil's list,
    // although the first pupil missed ran and only the second missed saw.
    EXPECT_EQ(weak[1].wrong, 1);
    EXPECT_EQ(weak[2].task, QStringLiteral("ran"));
    EXPECT_DOUBLE_EQ(weak[2].wrongShare(), 1.0 / 3);
    // No attempts at all give an empty list, not a fault.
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
    // Marks belong to the letters as the pupil typed them. In homwork the missing letter has no
    // place of its own, so m and w around the gap are marked; in homeworrk only the second r is.
    // Short words such as cot, go and bleu are marked whole. Contractions, spelling variants,
    // capitals and look-alike letters are evened out before comparing, yet positions still count
    // in the typed text: in " cot " the marks begin at 1, after the blank. Without a key
    // everything is marked and nearest is empty.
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
        // The answer goes in untrimmed, with its blanks.
        const MarkedAnswer marked = markAnswer(answer, row.accepted);
        EXPECT_EQ(marked.nearest, QString::fromUtf8(row.nearest));
        QString letters;
        for (bool wrong : marked.wrong)
            letters += wrong ? u'x' : u'.';
        // Compares the length as well, so there must be exactly one flag for each character of the
        // answer.
        EXPECT_EQ(letters, QString::fromUtf8(row.wrongLetters));
    }
    // Neighbouring wrong letters share one span, and the < inside it is escaped so that the
    // pupil's text cannot be taken for a tag.
    EXPECT_EQ(markedAnswerHtml(QStringLiteral("a c<t"), markAnswer(QStringLiteral("a c<t"), {QStringLiteral("a cat")})),
              QStringLiteral("a <span style=\"color:#C62828; text-decoration:underline\">c&lt;t</span>"));
}

} // namespace
