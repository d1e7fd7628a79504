/*
 * Builds a small course with pupils and stored results, exports it as a semicolon-separated table
 * and compares the file byte for byte with the expected text. The table cases go the whole way
 * through files on disk: pupils are added, some progress files are overwritten, the course is
 * opened and only then exported. Opening comes before the export because the output name and the
 * expected folder paths are relative to the current folder, which is then the course's. The
 * attempt columns are checked on hand-made results passed straight to the CSV writer, with a
 * callback standing in for the answer log. A last test covers a target that cannot be written.
 */
#include "ClassExport.h"
#include "DayDate.h"
#include "ReportFile.h"
#include "ScratchClass.h"
#include "SectionMark.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

const QByteArray Bom = "\xEF\xBB\xBF";
// Twelve columns, so every expected row needs eleven separators, even where its last fields are
// empty. A new column means changing each row below.
const QByteArray Header = "Ключ ученика;Имя;Раздел;Название раздела;Упражнение;Название упражнения;Результат;Оценка;Дата;"
                          "Попыток;Последняя попытка;Примечание\r\n";
// A fixed time, since the note about the backup copy prints the file's date and would otherwise
// change with each run.
const QDateTime CopyTime(QDate(2026, 12, 20), QTime(10, 0));

struct ExportCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char *name;
    std::vector<ScratchClass::Section> sections;
    std::vector<ScratchClass::Pupil> pupils;
    std::map<QString, QByteArray> files; // written over the pupils' (under Pupils), Progress.bak dated CopyTime
    // The rows may also hold %NOTE%, which is filled in from copyNote().
    QByteArray rows; // after the byte-order mark and the header; %COURSE% the course folder
};

// Holds a result for the first exercise alone, so when the copy is used the second exercise's row
// stays blank and the section counts 1 of 2.
const ProgressRecords CopiedResults{{{1, 1}, storedResult(KindResPercentPassed, 92, 7)}};

// A result's key is section and exercise, with exercise 0 for the section as a whole; the last
// argument of storedResult() comes out as the day of December 2026. A section with its own result
// shows that. Otherwise its row counts the exercises done, and neither failed ones nor
// instructions that were only read count: 95 % beside a read instruction gives 1 of 2. A damaged
// file without a copy leaves the pupil one row with the reason; with a copy, the usual rows
// appear, each carrying the note.
const ExportCase Cases[] = {
    {"TwoPupils",
     {{QStringLiteral("Семья"), {QStringLiteral("Текст"), QStringLiteral("Слова")}}},
     {{QStringLiteral("Иванов Петя"), QStringLiteral("Петя"), QStringLiteral("Ivanov"),
       {{{1, 0}, storedResult(KindResPercentPassed, 85, 4)},
        {{1, 1}, storedResult(KindResViewed, 0, 3)},
        {{1, 2}, storedResult(KindResPercentPassed, 85, 4)}}},
      {QStringLiteral("Смирнова Аня"), QStringLiteral("Аня"), QStringLiteral("Smirnova"),
       {{{1, 2}, storedResult(KindResPercentFailed, 40, 5)}}}},
     {},
     "Иванов Петя;Петя;1;Семья;1;Текст;Просмотрено;;03.12.2026;;;\r\n"
     "Иванов Петя;Петя;1;Семья;2;Слова;Выполнено 85%;4;04.12.2026;;;\r\n"
     "Иванов Петя;Петя;1;Семья;;Раздел целиком;Выполнено 85%;4;04.12.2026;;;\r\n"
     "Смирнова Аня;Аня;1;Семья;1;Текст;;;;;;\r\n"
     "Смирнова Аня;Аня;1;Семья;2;Слова;Не выполнено 40%;2;05.12.2026;;;\r\n"
     "Смирнова Аня;Аня;1;Семья;;Раздел целиком;Сделано 0 из 2;;;;;\r\n"},
    {"APupilWithoutAFolder",
     {{QStringLiteral("Семья"), {QStringLiteral("Тест")}}},
     {{QStringLiteral("Козлов"), QStringLiteral("Костя"), QString(), {}},
      {QStringLiteral("Ильин"), QStringLiteral("Ваня"), QStringLiteral("Ilin"), {{{1, 1}, storedResult(KindResPassFail, 1, 9)}}}},
     {},
     "Козлов;Костя;;;;;Нет папки;;;;;Папка ученика «%COURSE%/Pupils/Missing_12» не найдена.\r\n"
     "Ильин;Ваня;1;Семья;1;Тест;Зачет;зачет;09.12.2026;;;\r\n"
     "Ильин;Ваня;1;Семья;;Раздел целиком;Сделано 1 из 1;;;;;\r\n"},
    {"TitlesWithSeparatorsQuotesAndLineBreaks",
     {{QStringLiteral("Дом; школа"), {QStringLiteral("Текст «Tom's \"new\" house»"), QStringLiteral("Две\nстроки")}}},
     {{QStringLiteral("Петров"), QStringLiteral("Вася"), QStringLiteral("Petrov"),
       {{{1, 1}, storedResult(KindResPercentPassed, 95, 10)}, {{1, 2}, storedResult(KindResInstructionOnly, 0, 11)}}}},
     {},
     "Петров;Вася;1;\"Дом; школа\";1;\"Текст «Tom's \"\"new\"\" house»\";Выполнено 95%;5;10.12.2026;;;\r\n"
     "Петров;Вася;1;\"Дом; школа\";2;\"Две\nстроки\";Только инструкция;;11.12.2026;;;\r\n"
     "Петров;Вася;1;\"Дом; школа\";;Раздел целиком;Сделано 1 из 2;;;;;\r\n"},
    {"NothingGradedFailedButDoneDamagedAndTheCopysResults",
     {{QStringLiteral("Семья"), {QStringLiteral("Текст"), QStringLiteral("Слова")}}},
     {{QStringLiteral("Зорин"), QStringLiteral("Миша"), QStringLiteral("Zorin"),
       {{{1, 0}, storedResult(KindResPercentPassed, SectionWithoutMark, 4)},
        {{1, 1}, storedResult(KindResViewed, 0, 3)},
        {{1, 2}, storedResult(KindResViewed, 0, 4)}}},
      {QStringLiteral("Орлов"), QStringLiteral("Коля"), QStringLiteral("Orlov"),
       {{{1, 1}, storedResult(KindResPercentFailed, 30, 5)}, {{1, 2}, storedResult(KindResPassFail, 0, 6)}}},
      {QStringLiteral("Уткин"), QStringLiteral("Гена"), QStringLiteral("Utkin"), {}},
      {QStringLiteral("Яшин"), QStringLiteral("Лёва"), QStringLiteral("Yashin"), {}}},
     {{QStringLiteral("Utkin/Progress.rep"), QByteArray(3000, '\0')},
      {QStringLiteral("Yashin/Progress.rep"), "MIRVREP1"},
      {QStringLiteral("Yashin/Progress.bak"), progressFileBytes(CopiedResults)}},
     "Зорин;Миша;1;Семья;1;Текст;Просмотрено;;03.12.2026;;;\r\n"
     "Зорин;Миша;1;Семья;2;Слова;Просмотрено;;04.12.2026;;;\r\n"
     "Зорин;Миша;1;Семья;;Раздел целиком;Выполнено;;04.12.2026;;;\r\n"
     "Орлов;Коля;1;Семья;1;Текст;Не выполнено 30%;2;05.12.2026;;;\r\n"
     "Орлов;Коля;1;Семья;2;Слова;Незачет;незачет;06.12.2026;;;\r\n"
     "Орлов;Коля;1;Семья;;Раздел целиком;Сделано 0 из 2;;;;;\r\n"
     "Уткин;Гена;;;;;Повреждён;;;;;Файл успехов «%COURSE%/Pupils/Utkin/Progress.rep» повреждён: заголовок испорчен: "
     "файл начинается не с метки файла успехов. Копии Progress.bak нет.\r\n"
     "Яшин;Лёва;1;Семья;1;Текст;Выполнено 92%;5;07.12.2026;;;%NOTE%\r\n"
     "Яшин;Лёва;1;Семья;2;Слова;;;;;;%NOTE%\r\n"
     "Яшин;Лёва;1;Семья;;Раздел целиком;Сделано 1 из 2;;;;;%NOTE%\r\n"},
};

// What every row of the copy's results says, quoted for its ';'.
QByteArray copyNote(const QString &course)
{
    // The outer quotes belong to the expected bytes. The size of 8 bytes is the length of
    // "MIRVREP1" written in the table, and the date is CopyTime, so a change to either has to be
    // repeated here.
    return QStringLiteral("\"Файл успехов «%1/Pupils/Yashin/Progress.rep» повреждён: в файле 8 байт, он короче своего "
                          "заголовка. Показаны результаты из копии Progress.bak от 20.12.2026 10:00 (как было до последнего "
                          "сохранения); результаты, сохранённые только в повреждённом файле, в ней не видны.\"")
        .arg(course)
        .toUtf8();
}

class ClassExportTest : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ClassExportTest, WritesOneRowPerPupilAndExerciseAndOnePerSection)
{
    const ExportCase &row = GetParam();
    ScratchClass scratch(row.sections);
    for (const auto &pupil : row.pupils)
        scratch.addPupil(pupil);
    // Runs after the pupils are added, so that these bytes replace what was written for them.
    for (const auto &[file, bytes] : row.files) {
        scratch.course().writeFile(QStringLiteral("Pupils/") + file, bytes);
        QFile written(scratch.course().filePath(QStringLiteral("Pupils/") + file));
        // The file must be open for its time to be set. ReadWrite keeps the contents just written,
        // while WriteOnly alone would cut the file to nothing.
        ASSERT_TRUE(written.open(QIODevice::ReadWrite) && written.setFileTime(CopyTime, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(scratch.open());

    const auto outcome = exportClassResults(QStringLiteral("results.csv"));
    ASSERT_TRUE(outcome) << qPrintable(outcome.error());
    const QByteArray csv = scratch.course().readFile(QStringLiteral("results.csv"));
    QByteArray expected = row.rows;
    // The path is taken here, after open(), because the current folder is the course's only from
    // then on.
    expected.replace("%NOTE%", copyNote(QDir::currentPath()));
    expected.replace("%COURSE%", QDir::currentPath().toUtf8());
    // Comparing the whole file also pins the order of the rows, the quoting and the line ends.
    EXPECT_EQ(csv, Bom + Header + expected) << csv.toStdString();
}

// Names each test after its case instead of its number, so adding a case does not rename the
// others.
INSTANTIATE_TEST_SUITE_P(Table, ClassExportTest, ::testing::ValuesIn(Cases),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(ClassExportAttempts, TheAnswerLogFillsTheLastTwoColumns)
{
    ClassResults results;
    results.sections = {{1, QStringLiteral("Семья"), {{1, QStringLiteral("Текст")}, {2, QStringLiteral("Слова")}}}};
    PupilResults pupil;
    pupil.key = QStringLiteral("Иванов");
    pupil.name = QStringLiteral("Петя");
    // Written with a backslash on purpose: the folder handed to the callback is expected with a
    // forward slash.
    pupil.folder = QStringLiteral("Pupils\\Ivanov");
    // One list for each section: item 0 is the section itself, then its exercises in order. The
    // empty NodeResult items stand for nothing done.
    pupil.results = {{NodeResult{}, NodeResult{KindResViewed, 0, dayCountOf(QDate(2026, 12, 2))}, NodeResult{}}};
    results.pupils = {pupil};
    QString askedFolder;
    // Stands in for the answer log and remembers the folder it was asked about. Its one entry is
    // for exercise 2 of section 1, which has no result, so attempts must show even where result,
    // mark and date are empty.
    const QByteArray csv = classResultsCsv(results, [&](const QString &folder) {
        askedFolder = folder;
        return AttemptSummaries{{{1, 2}, {3, QDateTime(QDate(2026, 12, 7), QTime(10, 15))}}};
    });
    EXPECT_TRUE(askedFolder.endsWith(QStringLiteral("Pupils/Ivanov"))) << qPrintable(askedFolder);
    // Only the end is compared, which leaves the byte-order mark and the header to the table test.
    EXPECT_TRUE(csv.endsWith("Иванов;Петя;1;Семья;1;Текст;Просмотрено;;02.12.2026;;;\r\n"
                             "Иванов;Петя;1;Семья;2;Слова;;;;3;07.12.2026 10:15;\r\n"
                             "Иванов;Петя;1;Семья;;Раздел целиком;Сделано 1 из 2;;;;;\r\n"))
        << csv.toStdString();
}

TEST(ClassExportFile, AFileThatCannotBeWrittenIsSaidAndNothingIsLeft)
{
    ScratchClass scratch({{QStringLiteral("Семья"), {QStringLiteral("Текст")}}});
    ASSERT_TRUE(scratch.open());
    // The folder in this path does not exist, so the file cannot be created.
    const auto outcome = exportClassResults(QStringLiteral("no-such-folder/results.csv"));
    ASSERT_FALSE(outcome);
    EXPECT_TRUE(outcome.error().contains(QStringLiteral("no-such-folder/results.csv"))) << qPrintable(outcome.error());
    // The export must not make the missing folder itself and leave it behind after failing.
    EXPECT_FALSE(QFile::exists(scratch.course().filePath(QStringLiteral("no-such-folder"))));
}

} // namespace
