/*
 * Exports a class's marks as a semicolon-separated file and compares it byte for byte with a table
 * of pupils and expected rows. The table's pupils go into a scratch course, which must be open
 * before the class is read or exported. One reading supplies the wording for the unreadable pupil;
 * the export then runs twice, for the whole time and for a December period, over the same stored
 * results. A separate test sends the export to a folder that does not exist and checks the error
 * text.
 */
#include "RegisterMarks.h"
#include "ScratchClass.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A section's own record as the course leaves it once the section is completed: the kind
// and the percentage, no date of its own.
TRecReport completedSection(std::int32_t percentage)
{
    // The day storedResult fills in is its default, 1 December, and is wiped on the next line. A
    // section's place in a period must therefore come from its exercises' dates.
    TRecReport record = storedResult(KindResPercentPassed, percentage);
    record.DateBegin = record.DateEnd = 0;
    return record;
}

using Results = std::map<std::pair<std::int32_t, std::int32_t>, TRecReport>;

// The course: a section graded in percent, one of two tests passed or failed, and one of a
// text to read whose title needs quoting.
const std::vector<ScratchClass::Section> RegisterCourse = {
    {QStringLiteral("Семья"), {QStringLiteral("Текст"), QStringLiteral("Слова")}},
    {QStringLiteral("Тесты"), {QStringLiteral("Тест 1"), QStringLiteral("Тест 2")}},
    {QStringLiteral("Дом; сад"), {QStringLiteral("Текст")}},
};

// One pupil of the class with both rows expected for them. The rows hold the line's own ending,
// and %problem in them stands for text known only once the class has been read.
struct RegisterRow {
    const char *what;
    ScratchClass::Pupil pupil;
    QByteArray wholeTime; // the pupil's row of the file without a period
    QByteArray inPeriod;  // with the period of 5 to 20 December 2026
};

// Results are keyed by section and exercise, both from 1, with exercise 0 for the section's own
// record. The rows pin a section's day to its latest exercise: Ильин's exercises of 10 and 21
// December give a 5 over the whole time but nothing for 5 to 20 December. A completed section with
// percentage -1 gets an empty cell. The unreadable pupil must stay last, since the test takes the
// problem text from the last pupil read.
const RegisterRow RegisterRows[] = {
    {"a 5, a pass on the period's last day, a section not begun",
     {QStringLiteral("Иванов Петя"), QStringLiteral("Петя"), QStringLiteral("Ivanov"),
      Results{{{1, 0}, completedSection(95)},
              {{1, 1}, storedResult(KindResViewed, 0, 5)},
              {{1, 2}, storedResult(KindResPercentPassed, 95, 10)},
              {{2, 0}, completedSection(100)},
              {{2, 1}, storedResult(KindResPassFail, 1, 11)},
              {{2, 2}, storedResult(KindResPassFail, 1, 20)}}},
     "Иванов Петя;Петя;5;зач;\r\n",
     "Иванов Петя;Петя;5;зач;\r\n"},
    {"a 4 on the period's first day, a test failed, a section completed without a mark",
     {QStringLiteral("Смирнова Аня"), QStringLiteral("Аня"), QStringLiteral("Smirnova"),
      Results{{{1, 0}, completedSection(85)},
              {{1, 1}, storedResult(KindResPercentPassed, 80, 4)},
              {{1, 2}, storedResult(KindResPercentPassed, 90, 5)},
              {{2, 0}, completedSection(50)},
              {{2, 1}, storedResult(KindResPassFail, 1, 8)},
              {{2, 2}, storedResult(KindResPassFail, 0, 9)},
              {{3, 0}, completedSection(-1)},
              {{3, 1}, storedResult(KindResViewed, 0, 9)}}},
     "Смирнова Аня;Аня;4;незач;\r\n",
     "Смирнова Аня;Аня;4;незач;\r\n"},
    {"a 3, tests begun, a section completed before the period",
     {QStringLiteral("Козлов Костя"), QStringLiteral("Костя"), QStringLiteral("Kozlov"),
      Results{{{1, 0}, completedSection(72)},
              {{1, 1}, storedResult(KindResPercentPassed, 72, 12)},
              {{1, 2}, storedResult(KindResViewed, 0, 12)},
              {{2, 1}, storedResult(KindResPassFail, 1, 12)},
              {{3, 0}, completedSection(90)},
              {{3, 1}, storedResult(KindResPercentPassed, 90, 4)}}},
     "Козлов Костя;Костя;3;;5\r\n",
     "Козлов Костя;Костя;3;;\r\n"},
    {"a section begun in the period but completed after it",
     {QStringLiteral("Ильин Ваня"), QStringLiteral("Ваня"), QStringLiteral("Ilin"),
      Results{{{1, 0}, completedSection(91)},
              {{1, 1}, storedResult(KindResPercentPassed, 92, 10)},
              {{1, 2}, storedResult(KindResPercentPassed, 90, 21)}}},
     "Ильин Ваня;Ваня;5;;\r\n",
     "Ильин Ваня;Ваня;;;\r\n"},
    {"a pupil whose results cannot be read: why, as the class's results say it",
     {QStringLiteral("Петров Вася"), QStringLiteral("Вася"), QString(), {}},
     "Петров Вася;Вася;%problem;;\r\n",
     "Петров Вася;Вася;%problem;;\r\n"},
};

// Cuts the file at its line feeds and puts each one back, so that the comparison covers the line
// endings too: "a\r\nb\r\n" gives "a\r\n" and "b\r\n".
QList<QByteArray> linesOf(const QByteArray &csv)
{
    QList<QByteArray> lines = csv.split('\n');
    for (QByteArray &line : lines)
        line += '\n';
    // A text ending in a line feed leaves an empty piece after it, which the loop has turned into
    // a lone line feed. If the last line had no line feed, that line would be dropped here and the
    // count of lines would not match.
    lines.removeLast(); // after the last line feed
    return lines;
}

// Runs the export for both periods on one open course, so a difference between the two files comes
// from the period alone.
TEST(RegisterMarks, EachPupilsRowHasTheSectionsMarksOfThePeriod)
{
    ScratchClass scratch(RegisterCourse);
    for (const RegisterRow &row : RegisterRows)
        scratch.addPupil(row.pupil);
    ASSERT_TRUE(scratch.open());
    ::testing::internal::CaptureStderr(); // the progress service says why a report is unreadable
    // Read only for the problem text: the export is given no results, just a file name and a
    // period.
    const ClassResults read = readClassResults();
    ::testing::internal::GetCapturedStderr();
    ASSERT_FALSE(read.pupils.back().readable());
    const QByteArray problem = read.pupils.back().problem.toUtf8();
    // A semicolon would make the export quote the field, as it does the title "Дом; сад", and the
    // plain replacement of %problem below would no longer match.
    ASSERT_FALSE(problem.contains(';'));

    // The member pointer picks the column of RegisterRows that a run is compared with, so both
    // periods share one loop.
    struct Run {
        const char *file;
        ResultPeriod period;
        QByteArray RegisterRow::*expected;
    };
    const Run runs[] = {
        {"whole.csv", {}, &RegisterRow::wholeTime},
        {"december.csv", {QDate(2026, 12, 5), QDate(2026, 12, 20)}, &RegisterRow::inPeriod},
    };
    for (const Run &run : runs) {
        ::testing::internal::CaptureStderr(); // the progress service says why a report is unreadable
        const auto written = exportRegisterMarks(QString::fromLatin1(run.file), run.period);
        ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(written) << qPrintable(written.error());
        const QList<QByteArray> lines = linesOf(scratch.course().readFile(QString::fromLatin1(run.file)));
        // One line for the headings and one for each pupil. It has to stop the test on a mismatch,
        // because the lines are indexed below without further checks.
        ASSERT_EQ(lines.size(), std::size(RegisterRows) + 1) << run.file;
        EXPECT_EQ(lines[0], "\xEF\xBB\xBFИмя в журнале;Имя для ученика;1. Семья;2. Тесты;\"3. Дом; сад\"\r\n");
        for (std::size_t i = 0; i < std::size(RegisterRows); ++i) {
            // Works on a copy, as the table is constant and serves both runs. Rows without the
            // placeholder pass through unchanged.
            const QByteArray expected = QByteArray(RegisterRows[i].*run.expected).replace("%problem", problem);
            EXPECT_EQ(lines[static_cast<qsizetype>(i) + 1], expected) << run.file << ": " << RegisterRows[i].what;
        }
    }
}

// Needs no pupils: the target's folder is missing, so the writing fails whatever the class holds.
TEST(RegisterMarks, AFileThatCannotBeWrittenIsSaidAndNothingIsLeft)
{
    ScratchClass scratch(RegisterCourse);
    ASSERT_TRUE(scratch.open());
    const auto written = exportRegisterMarks(QStringLiteral("no-such-folder/marks.csv"), {});
    ASSERT_FALSE(written);
    EXPECT_TRUE(written.error().startsWith(QStringLiteral("Не удалось записать оценки для журнала: ")))
        << qPrintable(written.error());
    EXPECT_TRUE(written.error().contains(QStringLiteral("no-such-folder/marks.csv"))) << qPrintable(written.error());
    // The failed export must not have created the missing folder on its way.
    EXPECT_FALSE(QFile::exists(scratch.course().filePath(QStringLiteral("no-such-folder"))));
}

} // namespace
