/*
 * Exports a pupil's report from a scratch class and examines the PDF with the poppler tools:
 * pdfinfo for page count and size, pdftotext for the wording and pdftoppm for the grey of the
 * bars. The class has to be opened first, since readClassResults and exportPupilReport are told
 * nothing of the course. Wording of results comes from the report's own text functions, so these
 * tests fix where it stands, not how it is phrased. The layout functions are called again to find
 * a bar in the picture.
 */
#include "AnswerLog.h"
#include "ClassOverview.h"
#include "PupilReportLayout.h"
#include "PupilReportPdf.h"
#include "ResultTexts.h"
#include "ScratchClass.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

constexpr double SheetWidthMm = 210;
constexpr double SheetHeightMm = 297;
// The sheet size, this margin and the report's resolution must agree with what the export uses, or
// the points sampled in the picture miss the bars.
constexpr double SheetMarginMm = 10;
constexpr double ReportResolution = 150; // of the report's pages
constexpr int PictureResolution = 200;   // of the pages rendered to look at

// Returns an empty string when the program cannot be started, runs longer than a minute or ends
// with an error code, so a missing tool shows up as missing text in the caller.
QString outputOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The same number as first and last page picks out one page. The -layout option keeps the cells of
// a table row on one line, which the patterns below need, and the final dash sends the text to
// standard output.
QString pageText(const QString &pdf, int page)
{
    const QString number = QString::number(page);
    return outputOf(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf, QStringLiteral("-")});
}

// Without a date of its own, the section's row must get one from its exercises: those of section 1
// are dated 3, 10 and 11 December, and the page is expected to say 11.12.2026.
TRecReport sectionDone(std::int32_t percentage)
{
    TRecReport record = storedResult(KindResPercentPassed, percentage);
    record.DateBegin = record.DateEnd = 0; // the course gives a section's own record no date
    return record;
}

// Attempts have to be logged oldest first, as each call appends. The kind passed in is that of the
// result; the kind of the exercise is fixed. A failed ASSERT leaves only this helper, not the test
// that called it.
void logAttempt(const QString &folder, std::int32_t section, std::int32_t exercise, int dayOfDecember, std::uint8_t kind,
                std::int32_t mark)
{
    Attempt attempt;
    attempt.time = QDateTime(QDate(2026, 12, dayOfDecember), QTime(10, 0));
    attempt.section = section;
    attempt.exercise = exercise;
    attempt.kind = 14;
    attempt.title = QStringLiteral("Упражнение");
    attempt.result = AttemptResult{kind, mark};
    const auto appended = AnswerLog(folder).append(attempt, QDate(2026, 12, dayOfDecember));
    ASSERT_TRUE(appended) << qPrintable(appended.error());
}

class PupilReportPdfTest : public ::testing::Test {
protected:
    // The first pupil has a case for each sort of row: viewed, passed by percentage, passed
    // without one, failed, and exercise 2.2 and section 3 with no record at all. The second is
    // there to be absent from the first one's report.
    void SetUp() override
    {
        scratch.addPupil({QStringLiteral("Иванов Петя"), QStringLiteral("Петя"), QStringLiteral("Ivanov"),
                          {{{1, 0}, sectionDone(85)},
                           {{1, 1}, storedResult(KindResViewed, 0, 3)},
                           {{1, 2}, storedResult(KindResPercentPassed, 85, 10)},
                           {{1, 3}, storedResult(KindResPassFail, 1, 11)},
                           {{2, 1}, storedResult(KindResPercentFailed, 40, 12)}}});
        scratch.addPupil({QStringLiteral("Смирнова Аня"), QStringLiteral("Аня"), QStringLiteral("Smirnova"),
                          {{{1, 1}, storedResult(KindResPercentPassed, 99, 4)}}});
        // Stays the last pupil added, since the test of failures finds this one with pupils.back()
        // and needs results that cannot be read.
        scratch.addPupil({QStringLiteral("Козлов Костя"), QStringLiteral("Костя"), QString(), {}});
        ASSERT_TRUE(scratch.open());
        const QString folder = scratch.course().filePath(QStringLiteral("Pupils/Ivanov"));
        // The last attempt at each exercise agrees with its stored result, 85 on the 10th and 40
        // on the 12th. The other exercises have no log.
        logAttempt(folder, 1, 2, 9, KindResPercentFailed, 40);
        logAttempt(folder, 1, 2, 10, KindResPercentPassed, 85);
        logAttempt(folder, 2, 1, 11, KindResPercentFailed, 30);
        logAttempt(folder, 2, 1, 12, KindResPercentFailed, 40);
        pdf = scratch.course().filePath(QStringLiteral("Иванов.pdf"));
    }

    ScratchClass scratch{{{QStringLiteral("Семья"), {QStringLiteral("Текст"), QStringLiteral("Слова"), QStringLiteral("Тест")}},
                          {QStringLiteral("Дом"), {QStringLiteral("Текст"), QStringLiteral("Перевод")}},
                          {QStringLiteral("Школа"), {QStringLiteral("Текст")}}}};
    QString pdf;
};

TEST_F(PupilReportPdfTest, ThePrintedPageTellsThePupilsResultsAndWhatToRepeat)
{
    const auto written = exportPupilReport(pdf, QStringLiteral("Иванов Петя"));
    ASSERT_TRUE(written) << qPrintable(written.error());

    const QString info = outputOf(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_FALSE(info.isEmpty()) << "pdfinfo (poppler-utils) could not read the file";
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << qPrintable(info);
    // A4 in points is 210 / 25.4 * 72 = 595.28 by 297 / 25.4 * 72 = 841.89, so the height may be
    // printed as 841 or 842 with or without decimals.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
        << qPrintable(info);

    const QString text = pageText(pdf, 1);
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // In reading order, each a line of the page as pdftotext lays it out.
    const auto result = [](std::uint8_t kind, std::int32_t mark) { return QRegularExpression::escape(reportResultText(kind, mark)); };
    const ClassResults read = readClassResults();
    // Takes the section's number as printed, from 1, and looks at the first pupil added. The text
    // is escaped because it becomes part of a pattern.
    const auto section = [&](std::size_t number) {
        return QRegularExpression::escape(reportSectionText(read.pupils[0].sectionState(read.sections[number - 1])));
    };
    // Each entry is a regular expression, so literal dots and brackets are escaped, and \s+ stands
    // for however many spaces pdftotext puts between columns.
    const QString lines[] = {
        QStringLiteral("MIRVELL English: отчёт об ученике\\s+%1, лист 1 из 1").arg(QRegularExpression::escape(today)),
        QStringLiteral("Ученик: Иванов Петя \\(имя в курсе: Петя\\)"),
        QStringLiteral("№\\s+Раздел, упражнение\\s+Результат\\s+Оценка\\s+Дата\\s+Попытки"),
        QStringLiteral("1\\s+Семья\\s+%1\\s+4\\s+11\\.12\\.2026").arg(section(1)),
        QStringLiteral("1\\.1\\s+Текст\\s+%1\\s+03\\.12\\.2026").arg(result(KindResViewed, 0)),
        QStringLiteral("1\\.2\\s+Слова\\s+%1\\s+4\\s+10\\.12\\.2026\\s+2 попытки").arg(result(KindResPercentPassed, 85)),
        QStringLiteral("1\\.3\\s+Тест\\s+%1\\s+зачет\\s+11\\.12\\.2026").arg(result(KindResPassFail, 1)),
        QStringLiteral("2\\s+Дом\\s+%1").arg(section(2)),
        QStringLiteral("2\\.1\\s+Текст\\s+%1\\s+2\\s+12\\.12\\.2026\\s+2 попытки").arg(result(KindResPercentFailed, 40)),
        QStringLiteral("2\\.2\\s+Перевод\\s+Не выполнялось"),
        QStringLiteral("3\\s+Школа\\s+Не начат"),
        QStringLiteral("Повторить"),
        QStringLiteral("2\\.1\\s+Дом — Текст: не сдано \\(%1\\)").arg(result(KindResPercentFailed, 40)),
        QStringLiteral("2\\.2\\s+Дом — Перевод: не выполнено"),
    };
    // Each search begins where the last match ended, so the lines must come in this order and not
    // merely be present. That is also why a missing line stops the test: later searches would
    // start from the wrong place.
    qsizetype from = 0;
    for (const QString &line : lines) {
        const QRegularExpressionMatch found = QRegularExpression(line).match(text, from);
        ASSERT_TRUE(found.hasMatch()) << qPrintable(line) << "\nafter:\n" << qPrintable(text.mid(from));
        from = found.capturedEnd();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Смирнова")));
    // Whitespace is required on both sides so that a date such as 03.12.2026 does not count as
    // exercise 3.1.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("(^|\\s)3\\.1\\s")))) << "section 3 was not begun";
}

TEST_F(PupilReportPdfTest, TheBarsOfPassedAndFailedAttemptsStandApartInGrey)
{
    const auto written = exportPupilReport(pdf, QStringLiteral("Иванов Петя"));
    ASSERT_TRUE(written) << qPrintable(written.error());
    const QString picture = scratch.course().filePath(QStringLiteral("page"));
    // The picture goes to a file, so the returned text is not used; a failed run is caught by the
    // null image below. With -singlefile no page number is added to the name, and -gray makes the
    // extension .pgm.
    outputOf(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(PictureResolution),
                                          QStringLiteral("-singlefile"), pdf, picture});
    const QImage page(picture + QStringLiteral(".pgm"));
    ASSERT_FALSE(page.isNull());
    ASSERT_LT(page.width(), page.height());

    // The rows of the page as the report lays them out, to find the chart of exercise 1.2.
    const auto report = pupilReportFor(readClassResults(), QStringLiteral("Иванов Петя"), gradedAttemptsOf,
                                       courseNameForReports(), QDate::currentDate());
    ASSERT_TRUE(report);
    const std::vector<PupilReportPage> pages = pupilReportPages(report.value());
    ASSERT_EQ(pages.size(), 1u);
    // The place in the page's list of lines is also the row in the layout. Column heading, section
    // 1 and exercise 1.1 take rows 0 to 2, which puts exercise 1.2 in row 3; -1 means it was not
    // found.
    int row = -1;
    for (std::size_t i = 0; i < pages[0].size(); ++i) {
        const PupilReportLine &line = pages[0][i];
        // Index and exercise count from 0, so 0 and 1 mean exercise 1.2.
        if (line.kind == PupilReportLine::Kind::Exercise && line.index == 0 && line.exercise == 1)
            row = static_cast<int>(i);
    }
    ASSERT_GE(row, 0);
    // Turns millimetres into dots of the report: 190 mm becomes about 1122.
    const auto toMm = [](double mm) { return mm / 25.4 * ReportResolution; };
    const PupilReportLayout layout = pupilReportLayout(
        QSizeF(toMm(SheetWidthMm - 2 * SheetMarginMm), toMm(SheetHeightMm - 2 * SheetMarginMm)));
    // Taken from the picture itself, about 7.87 for 210 mm at 200 dots per inch, and used for both
    // directions.
    const double pixelsPerMm = page.width() / SheetWidthMm;
    // Goes from report dots through millimetres to picture pixels. The layout starts at the corner
    // of the printable area, so the margin is added: x = 150 is 25.4 mm, 35.4 mm from the edge of
    // the sheet, about pixel 278.
    const auto greyAt = [&](QPointF point) {
        const QPoint at((SheetMarginMm + point.x() / ReportResolution * 25.4) * pixelsPerMm,
                        (SheetMarginMm + point.y() / ReportResolution * 25.4) * pixelsPerMm);
        return qGray(page.pixel(at));
    };

    // The percentages repeat the marks logged in SetUp, oldest first, because the height of a bar,
    // and so its centre, depends on them.
    const QRectF failed = layout.bar(row, 0, 40);  // 40 %, not passed
    const QRectF passed = layout.bar(row, 1, 85);  // 85 %, passed
    const int failedGrey = greyAt(failed.center());
    const int passedGrey = greyAt(passed.center());
    EXPECT_GT(failedGrey, 150) << "a failed attempt's bar is light";
    EXPECT_LT(failedGrey, 235) << "a failed attempt's bar is not the paper";
    EXPECT_LT(passedGrey, 110) << "a passed attempt's bar is dark";
    // Stricter than the two limits together, which would let 151 and 109 pass with only 42 between
    // them.
    EXPECT_GT(failedGrey - passedGrey, 80);
    // Three tenths down from the top of the chart is the 70 % level, so the point is paper above a
    // bar of 40 %.
    EXPECT_GT(greyAt(QPointF(failed.center().x(), layout.chart(row).top() + layout.chart(row).height() * 0.3)), 240)
        << "above the 40 % bar";
    EXPECT_GT(greyAt(layout.bar(row, 2, 100).center()), 240) << "a third attempt there was not";
    // Exercise 1.1 was only viewed: no chart.
    EXPECT_GT(greyAt(layout.bar(row - 1, 0, 100).center()), 240);
}

TEST_F(PupilReportPdfTest, ANameTheListDoesNotHaveOrResultsThatCannotBeReadAreSaid)
{
    ::testing::internal::CaptureStderr(); // the progress service says why a report is unreadable
    // The reason is read from the class results and reused below, so the test fixes the sentence
    // around it and not its wording.
    const QString problem = readClassResults().pupils.back().problem;
    ::testing::internal::GetCapturedStderr();
    ASSERT_FALSE(problem.isEmpty());
    struct Case {
        QString key;
        QString failure;
    };
    const Case cases[] = {
        {QStringLiteral("Сидоров"), QStringLiteral("Ученика «Сидоров» нет в списке учеников (UserList.dat).")},
        {QStringLiteral("Козлов Костя"), QStringLiteral("Результаты ученика «Козлов Костя» не читаются: ") + problem},
    };
    for (const Case &c : cases) {
        ::testing::internal::CaptureStderr(); // the progress service says why a report is unreadable
        const auto written = exportPupilReport(pdf, c.key);
        ::testing::internal::GetCapturedStderr();
        ASSERT_FALSE(written) << qPrintable(c.key);
        EXPECT_EQ(written.error(), c.failure);
        // A refused export must leave no file behind. Both cases use the same path, so one left by
        // the first would fail the second too.
        EXPECT_FALSE(QFile::exists(pdf)) << qPrintable(c.key);
    }
}

// Every exercise is passed, which leaves the list to repeat empty and makes the number of rows
// depend on the table alone.
TEST(PupilReportPages, ALongReportRepeatsItsHeadingOnEveryPage)
{
    QStringList exercises;
    for (int e = 1; e <= 40; ++e)
        exercises << QStringLiteral("Упражнение %1").arg(e);
    ScratchClass scratch({{QStringLiteral("Семья"), exercises}, {QStringLiteral("Дом"), exercises}});
    ScratchClass::Pupil pupil{QStringLiteral("Ильин Ваня"), QStringLiteral("Ваня"), QStringLiteral("Ilin"), {}};
    for (std::int32_t s = 1; s <= 2; ++s) {
        for (std::int32_t e = 1; e <= 40; ++e)
            pupil.results[{s, e}] = storedResult(KindResPercentPassed, 90, 2);
    }
    scratch.addPupil(pupil);
    ASSERT_TRUE(scratch.open());
    const QString pdf = scratch.course().filePath(QStringLiteral("long.pdf"));
    const auto written = exportPupilReport(pdf, QStringLiteral("Ильин Ваня"));
    ASSERT_TRUE(written) << qPrintable(written.error());

    // 2 sections and 80 exercises, then the list: 37 rows under the heading row a page.
    const QString info = outputOf(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << qPrintable(info);
    struct Page {
        int number;
        const char *first; // the first exercise row under the heading
    };
    // Page 1 holds the row of section 1 and exercises 1.1 to 1.36, 37 rows. Page 2 takes 1.37 to
    // 1.40, the row of section 2 and 2.1 to 2.32, again 37. Page 3 begins with 2.33 and has room
    // for the list.
    const Page pages[] = {{1, "1\\.1\\s+Упражнение 1\\s"}, {2, "1\\.37\\s+Упражнение 37\\s"}, {3, "2\\.33\\s+Упражнение 33\\s"}};
    for (const Page &page : pages) {
        const QString text = pageText(pdf, page.number);
        // The optional group lets a section's row stand between the column heading and the first
        // exercise, as on page 1; on the other pages the exercise follows the heading directly.
        const QString heading = QStringLiteral("MIRVELL English: отчёт об ученике\\s+[\\d.]+, лист %1 из 3\\s+Ученик: Ильин Ваня "
                                               "\\(имя в курсе: Ваня\\)[\\s\\S]*№\\s+Раздел, упражнение\\s+Результат\\s+Оценка"
                                               "\\s+Дата\\s+Попытки\\s*\\n(\\s*\\d\\s+(Семья|Дом)[^\\n]*\\n)?\\s*%2")
                                    .arg(page.number)
                                    .arg(QString::fromUtf8(page.first));
        EXPECT_TRUE(text.contains(QRegularExpression(heading))) << "page " << page.number << ":\n" << qPrintable(text);
    }
    // An empty list is still announced, after the last exercise on the last page.
    EXPECT_TRUE(pageText(pdf, 3).contains(QStringLiteral("Повторять нечего")));
}

} // namespace
