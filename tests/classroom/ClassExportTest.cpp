/*
 * Checks the CSV export of a class's results byte for byte. The table cases build a class with
 * ScratchClass, add its pupils, open it, export to a relative file name and read the file back
 * through course(). The attempts test skips the files: it hands classResultsCsv() results made in
 * memory and a lambda that answers for the log. The last test exports into a folder that does not
 * exist and expects an error and no trace on disk.
 */
#include "ClassExport.h"
#include "DayDate.h"
#include "ScratchClass.h"

#include <QFile>
#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

// The UTF-8 byte-order mark, by which spreadsheet programs recognise the encoding.
const QByteArray Bom = "\xEF\xBB\xBF";
// Eleven columns, so each row below has ten separators even where most fields are empty. Records
// end in CR LF.
const QByteArray Header = "Ключ ученика;Имя;Раздел;Название раздела;Упражнение;Название упражнения;Результат;Оценка;Дата;"
                          "Попыток;Последняя попытка\r\n";

struct ExportCase {
    // Becomes part of the test's name, so it must be unique and without spaces or punctuation.
    const char *name;
    std::vector<ScratchClass::Section> sections;
    std::vector<ScratchClass::Pupil> pupils;
    QByteArray rows; // after the byte-order mark and the header
};

// {{1, 2}, storedResult(KindResPercentPassed, 85, 4)} is section 1, exercise 2, passed with 85 %,
// and comes out as mark 4 on 04.12.2026. An exercise not yet done keeps its row with empty fields,
// while a pupil whose report cannot be read gets a single row. A field holding a semicolon, a
// quote or a line break is put in quotes, with its own quotes doubled.
const ExportCase Cases[] = {
    {"TwoPupils",
     {{QStringLiteral("Семья"), {QStringLiteral("Текст"), QStringLiteral("Слова")}}},
     {{QStringLiteral("Иванов Петя"), QStringLiteral("Петя"), QStringLiteral("Ivanov"),
       {{{1, 1}, storedResult(KindResViewed, 0, 3)}, {{1, 2}, storedResult(KindResPercentPassed, 85, 4)}}},
      {QStringLiteral("Смирнова Аня"), QStringLiteral("Аня"), QStringLiteral("Smirnova"),
       {{{1, 2}, storedResult(KindResPercentFailed, 40, 5)}}}},
     "Иванов Петя;Петя;1;Семья;1;Текст;Просмотренно;;03.12.2026;;\r\n"
     "Иванов Петя;Петя;1;Семья;2;Слова;Выполненно 85%;4;04.12.2026;;\r\n"
     "Смирнова Аня;Аня;1;Семья;1;Текст;;;;;\r\n"
     "Смирнова Аня;Аня;1;Семья;2;Слова;Не выполненно 40%;2;05.12.2026;;\r\n"},
    {"OneUnreadablePupil",
     {{QStringLiteral("Семья"), {QStringLiteral("Тест")}}},
     {{QStringLiteral("Козлов"), QStringLiteral("Костя"), QString(), {}},
      {QStringLiteral("Ильин"), QStringLiteral("Ваня"), QStringLiteral("Ilin"), {{{1, 1}, storedResult(KindResPassFail, 1, 9)}}}},
     "Козлов;Костя;;;;;Не возможно чтение отчета.;;;;\r\n"
     "Ильин;Ваня;1;Семья;1;Тест;Зачет;зачет;09.12.2026;;\r\n"},
    {"TitlesWithSeparatorsQuotesAndLineBreaks",
     {{QStringLiteral("Дом; школа"), {QStringLiteral("Текст «Tom's \"new\" house»"), QStringLiteral("Две\nстроки")}}},
     {{QStringLiteral("Петров"), QStringLiteral("Вася"), QStringLiteral("Petrov"),
       {{{1, 1}, storedResult(KindResPercentPassed, 95, 10)}, {{1, 2}, storedResult(KindResInstructionOnly, 0, 11)}}}},
     "Петров;Вася;1;\"Дом; школа\";1;\"Текст «Tom's \"\"new\"\" house»\";Выполненно 95%;5;10.12.2026;;\r\n"
     "Петров;Вася;1;\"Дом; школа\";2;\"Две\nстроки\";Инструкция;;11.12.2026;;\r\n"},
};

class ClassExportTest : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ClassExportTest, WritesOneRowPerPupilAndExercise)
{
    const ExportCase &row = GetParam();
    ScratchClass scratch(row.sections);
    for (const auto &pupil : row.pupils)
        scratch.addPupil(pupil);
    ASSERT_TRUE(scratch.open());

    ::testing::internal::CaptureStderr(); // the progress service says why a report is unreadable
    // The class is not passed in: the export works on the one that scratch.open() opened.
    const auto outcome = exportClassResults(QStringLiteral("results.csv"));
    ::testing::internal::GetCapturedStderr();
    // Checked only after the capture has ended. ASSERT_TRUE returns at once, and a capture left
    // running would make gtest abort at the next CaptureStderr().
    ASSERT_TRUE(outcome) << qPrintable(outcome.error());
    const QByteArray csv = scratch.course().readFile(QStringLiteral("results.csv"));
    EXPECT_EQ(csv, Bom + Header + row.rows) << csv.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, ClassExportTest, ::testing::ValuesIn(Cases),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(ClassExportAttempts, TheAnswerLogFillsTheLastTwoColumns)
{
    ClassResults results;
    results.sections = {{1, QStringLiteral("Семья"), {{1, QStringLiteral("Текст")}, {2, QStringLiteral("Слова")}}}};
    PupilResults pupil;
    pupil.key = QStringLiteral("Иванов");
    pupil.name = QStringLiteral("Петя");
    pupil.folder = QStringLiteral("Pupils\\Ivanov");
    // One inner list per section: item 0 is the section itself, then its exercises in order. Here
    // only exercise 1 has a result.
    pupil.results = {{NodeResult{}, NodeResult{KindResViewed, 0, dayCountOf(QDate(2026, 12, 2))}, NodeResult{}}};
    results.pupils = {pupil};
    QString askedFolder;
    // The log speaks of section 1, exercise 2, which has no result. Its row must still show the 3
    // attempts and the time of the last, and exercise 1, absent from the log, must leave both
    // columns empty.
    const QByteArray csv = classResultsCsv(results, [&](const QString &folder) {
        askedFolder = folder;
        return AttemptSummaries{{{1, 2}, {3, QDateTime(QDate(2026, 12, 7), QTime(10, 15))}}};
    });
    // The pupil's folder is stored with a backslash but must be asked for with a forward slash.
    EXPECT_TRUE(askedFolder.endsWith(QStringLiteral("Pupils/Ivanov"))) << qPrintable(askedFolder);
    EXPECT_TRUE(csv.endsWith("Иванов;Петя;1;Семья;1;Текст;Просмотренно;;02.12.2026;;\r\n"
                             "Иванов;Петя;1;Семья;2;Слова;;;;3;07.12.2026 10:15\r\n"))
        << csv.toStdString();
}

TEST(ClassExportFile, AFileThatCannotBeWrittenIsSaidAndNothingIsLeft)
{
    ScratchClass scratch({{QStringLiteral("Семья"), {QStringLiteral("Текст")}}});
    ASSERT_TRUE(scratch.open());
    const auto outcome = exportClassResults(QStringLiteral("no-such-folder/results.csv"));
    ASSERT_FALSE(outcome);
    EXPECT_TRUE(outcome.error().contains(QStringLiteral("no-such-folder/results.csv"))) << qPrintable(outcome.error());
    // The export must not create the missing folder on its way to failing.
    EXPECT_FALSE(QFile::exists(scratch.course().filePath(QStringLiteral("no-such-folder"))));
}

} // namespace
