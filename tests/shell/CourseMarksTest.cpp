/*
 * Checks how a progress record's result kind and mark become a mark text, a picture path and an
 * info line, using tables of cases. The kind chooses the rule, and the mark matters only within
 * it. Kinds outside the known ones give no value, which differs from the empty text of an exercise
 * not done. A section's line is checked apart from an exercise's, as it depends on the kind alone.
 */
#include "CourseMarks.h"

#include "DayDate.h"
#include "ProgressRecord.h"
#include "ResultDateText.h"

#include <gtest/gtest.h>


namespace {

// The default day is a Monday, 14 December 2026, the very date spelled out in the info lines
// below.
TRecReport recordOf(std::uint8_t kind, std::int32_t mark, QDate begin = QDate(2026, 12, 14))
{
    return progressRecord(kind, mark, dayCountOf(begin));
}

TEST(CourseMarks, TheMarkRules)
{
    struct Case {
        std::uint8_t kind;
        std::int32_t mark;
        const char *text;
        const char *picture;
    };
    // The pairs 79 and 80, 89 and 90 stand on either side of the picture limits. Pass or fail
    // treats any mark but 0 as a pass, so -1 passes. A failed percentage keeps its picture even at
    // 100, because the kind decides before the mark does.
    const Case cases[] = {
        {KindResNotDone, 0, "", "BitMap\\NoExecut.bmp"},
        {KindResViewed, 0, "", "BitMap\\Vieving.bmp"},
        {KindResPassFail, 1, "зачет", "BitMap\\Reject.bmp"},
        {KindResPassFail, -1, "зачет", "BitMap\\Reject.bmp"},
        {KindResPassFail, 0, "незачет", "BitMap\\NoReject.bmp"},
        {KindResPercentPassed, 79, "79%", "BitMap\\3.bmp"},
        {KindResPercentPassed, 80, "80%", "BitMap\\4.bmp"},
        {KindResPercentPassed, 89, "89%", "BitMap\\4.bmp"},
        {KindResPercentPassed, 90, "90%", "BitMap\\5.bmp"},
        {KindResPercentPassed, -5, "-5%", "BitMap\\3.bmp"},
        {KindResPercentFailed, 100, "100%", "BitMap\\2.bmp"},
        {KindResPercentFailed, 7, "7%", "BitMap\\2.bmp"},
        {KindResInstructionOnly, 0, "", "BitMap\\VievingInstr.bmp"},
    };
    for (const Case &c : cases) {
        const auto mark = entryMarkFor(recordOf(c.kind, c.mark));
        ASSERT_TRUE(mark.has_value()) << int(c.kind) << "/" << c.mark;
        EXPECT_EQ(mark->text, QString::fromUtf8(c.text)) << int(c.kind) << "/" << c.mark;
        EXPECT_EQ(mark->picture, QString::fromUtf8(c.picture)) << int(c.kind) << "/" << c.mark;
    }
    for (std::uint8_t kind : {6, 7, 255})
        EXPECT_FALSE(entryMarkFor(recordOf(kind, 50)).has_value()) << int(kind);
}

TEST(CourseMarks, TitlePicturesAreNamedAfterTheKindWithAtLeastTwoDigits)
{
    EXPECT_EQ(titlePictureFor(0), QStringLiteral("BitMap\\00.bmp"));
    EXPECT_EQ(titlePictureFor(7), QStringLiteral("BitMap\\07.bmp"));
    EXPECT_EQ(titlePictureFor(12), QStringLiteral("BitMap\\12.bmp"));
    // Two digits are the least, not the most: 100 is written in full.
    EXPECT_EQ(titlePictureFor(100), QStringLiteral("BitMap\\100.bmp"));
}

TEST(CourseMarks, TheInfoLines)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QString date = QStringLiteral(" понедельник, 14 декабря, 2026 год.");
    // Asserted first, so that a change in how dates are written is reported here and not as a
    // failure of every line below. The text starts with a space because the info lines end in a
    // colon.
    ASSERT_EQ(common::resultDateText(dayCountOf(QDate(2026, 12, 14)), russian), date);
    struct Case {
        std::uint8_t kind;
        std::int32_t mark;
        QString line;
    };
    // Lines with a mark have a carriage return before the date; those without one run straight on.
    const Case cases[] = {
        {KindResNotDone, 0, QStringLiteral("Упражнение не выполнялось.")},
        {KindResViewed, 0, QStringLiteral("Тип прохождения: Просмотр. Дата выполнения:") + date},
        {KindResPassFail, -1, QStringLiteral("Тип прохождения: Зачет/Незачет. Оценка: Зачет\rДата выполнения:") + date},
        {KindResPassFail, 0, QStringLiteral("Тип прохождения: Зачет/Незачет. Оценка: Незачет\rДата выполнения:") + date},
        {KindResPercentPassed, 85, QStringLiteral("Тип прохождения: Оценивается. Оценка: 85\rДата выполнения:") + date},
        {KindResPercentFailed, 40, QStringLiteral("Тип прохождения: Оценивается. Оценка: 40\rДата выполнения:") + date},
        {KindResInstructionOnly, 0, QStringLiteral("Просмотрена инструкция. Дата просмотра:") + date},
    };
    for (const Case &c : cases)
        EXPECT_EQ(exerciseInfoLine(recordOf(c.kind, c.mark), russian), c.line) << int(c.kind);
    EXPECT_FALSE(exerciseInfoLine(recordOf(6, 0), russian).has_value());

    EXPECT_EQ(sectionInfoLine(recordOf(KindResPercentPassed, 82)), QStringLiteral("Раздел выполнен."));
    // The mark is 100 for each kind, so a good mark alone cannot make a section count as done.
    for (std::uint8_t kind : {KindResNotDone, KindResViewed, KindResPassFail, KindResPercentFailed, KindResInstructionOnly})
        EXPECT_EQ(sectionInfoLine(recordOf(kind, 100)), QStringLiteral("Раздел не выполнен.")) << int(kind);
}

} // namespace
