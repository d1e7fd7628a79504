/*
 * Checks the Russian wording of results, each function by a table of cases compared as whole
 * strings: the cell of the viewer's grid, the result and the section in a report, and the detail
 * line with its date. The functions take plain values or a record built in memory, so no form and
 * no course folder is needed.
 */
#include "ResultTexts.h"
#include "DayDate.h"
#include "ProgressRecord.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A fixed locale, so that the weekday and month names in the expected texts do not depend on the
// machine.
const QLocale russian(QLocale::Russian, QLocale::Russia);
const double tuesday5March2024 = dayCountOf(QDate(2024, 3, 5));


// The mark counts only where the kind uses it: a result not done stays empty with 0 and with 85
// alike, and 7 passes as 1 does, since anything but 0 is a pass. Percentages are shown as stored,
// 0 and 100 included.
TEST(ResultTexts, GridColumnByKindAndMark)
{
    struct Case {
        std::uint8_t kind;
        std::int32_t mark;
        QString text;
    };
    const Case cases[] = {
        {KindResNotDone, 0, QString()},
        {KindResNotDone, 85, QString()},
        {KindResViewed, 0, QStringLiteral("Просмотренно")},
        {KindResPassFail, 0, QStringLiteral("Незачет")},
        {KindResPassFail, 1, QStringLiteral("Зачет")},
        {KindResPassFail, 7, QStringLiteral("Зачет")},
        {KindResPercentPassed, 85, QStringLiteral("Выполненно 85%")},
        {KindResPercentPassed, 100, QStringLiteral("Выполненно 100%")},
        {KindResPercentFailed, 0, QStringLiteral("Не выполненно 0%")},
        {KindResPercentFailed, 40, QStringLiteral("Не выполненно 40%")},
        {KindResInstructionOnly, 0, QStringLiteral("Инструкция")},
        // Kinds the course does not define.
        {6, 1, QString()},
        {22, 85, QString()},
        {255, 85, QString()},
    };
    for (const Case &c : cases) {
        // The kind is an 8-bit type, which a stream would print as a character; int() makes it a
        // number.
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << ", mark " << c.mark);
        EXPECT_EQ(gridResultText(c.kind, c.mark), c.text);
    }
}

// The journal's and the reports' own texts, spelt as Russian is; the viewer's above stay
// as its contract has them.
TEST(ResultTexts, ReportsSpellTheirResultsAsRussianIs)
{
    struct Case {
        std::uint8_t kind;
        std::int32_t mark;
        QString text;
    };
    const Case cases[] = {
        {KindResNotDone, 0, QString()},
        {KindResViewed, 0, QStringLiteral("Просмотрено")},
        {KindResPassFail, 0, QStringLiteral("Незачет")},
        {KindResPassFail, 1, QStringLiteral("Зачет")},
        {KindResPercentPassed, 85, QStringLiteral("Выполнено 85%")},
        {KindResPercentFailed, 40, QStringLiteral("Не выполнено 40%")},
        {KindResInstructionOnly, 0, QStringLiteral("Только инструкция")},
        {6, 1, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << ", mark " << c.mark);
        EXPECT_EQ(reportResultText(c.kind, c.mark), c.text);
    }
}

// An absent mark, not a mark of 0, says that nothing was graded, and the text then has no
// percentage. An unfinished section gives its two counts instead: 2 and 5 become "2 из 5".
TEST(ResultTexts, ASectionIsCompletedWithItsPercentageWithoutOneOrHalfDone)
{
    struct Case {
        const char *name;
        SectionState state;
        QString text;
    };
    const Case cases[] = {
        {"completed with a mark", {true, 85, 3, 3, QDate()}, QStringLiteral("Выполнено 85%")},
        {"nothing graded in it", {true, std::nullopt, 2, 2, QDate()}, QStringLiteral("Выполнено")},
        {"two of five passed or viewed", {false, std::nullopt, 2, 5, QDate()}, QStringLiteral("Сделано 2 из 5")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reportSectionText(c.state), c.text);
    }
}

// Graded kinds put the date on a second line after '\r', while viewed kinds keep it on the same
// line. Every record here carries the date, so the first case also shows that an exercise not done
// leaves it out.
TEST(ResultTexts, DetailLineByKindWithTheDateAfterOneBlank)
{
    struct Case {
        std::uint8_t kind;
        std::int32_t mark;
        QString text;
    };
    const Case cases[] = {
        {KindResNotDone, 0, QStringLiteral("Упражнение не выполнялось.")},
        {KindResViewed, 0, QStringLiteral("Материал просмотрен. Дата выполнения: вторник, 5 марта, 2024 год.")},
        {KindResPassFail, 0, QStringLiteral("Способ оценки: Зачет/Незачет. Оценка: Незачет\rДата выполнения: вторник, 5 марта, 2024 год.")},
        {KindResPassFail, 1, QStringLiteral("Способ оценки: Зачет/Незачет. Оценка: Зачет\rДата выполнения: вторник, 5 марта, 2024 год.")},
        {KindResPercentPassed, 85, QStringLiteral("Способ оценки: Баллы. Оценка: 85\rДата выполнения: вторник, 5 марта, 2024 год.")},
        {KindResPercentFailed, 40, QStringLiteral("Способ оценки: Баллы. Оценка: 40\rДата выполнения: вторник, 5 марта, 2024 год.")},
        {KindResInstructionOnly, 0, QStringLiteral("Просмотрена инструкция. Дата просмотра: вторник, 5 марта, 2024 год.")},
        {6, 85, QString()},
        {255, 0, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << ", mark " << c.mark);
        EXPECT_EQ(detailResultText(progressRecord(c.kind, c.mark, tuesday5March2024), russian), c.text);
    }
}

} // namespace
