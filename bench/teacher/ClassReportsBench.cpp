// The marks for the school register and the report on one pupil for the parents, for a
// class of 40 pupils in a course of 6 sections of 5 exercises, each exercise tried 20
// times, read through the real course database, user list and progress service, as the
// teacher's program does. Each beside its floor: the marks beside reading the same files
// raw (the course file, the pupil list and every progress file), and beside that reading
// with the marks' file written as the marks write it; the pupil's report beside Qt's PDF
// writer drawing the same pages' texts, fills and bars with nothing else. Aim: at most
// twice the floor.

#include "AttemptHeadsFile.h"
#include "AttemptJson.h"
#include "ClassOverview.h"
#include "ModuleFunctions.h"
#include "PupilReportLayout.h"
#include "PupilReportPdf.h"
#include "RegisterMarks.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Together these give each pupil 30 exercises and 600 attempts, and the class 24,000 attempts with
// 144,000 answered items. Changing a count also calls for a look at the formulas in writePupil
// that keep times distinct and marks in range.
constexpr int Pupils = 40;
constexpr int Sections = 6;
constexpr int ExercisesEach = 5;
constexpr int AttemptsEach = 20;
constexpr int ItemsEach = 6;

// A short write counts as a failure, and qFatal ends the program, so no benchmark runs on a
// half-written course. Relative paths depend on the current folder.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The number is padded to two digits: pupil 7 gives "Pupils/07". The path is relative and leads to
// the right place only while a ReportsClass has its folder as the current one.
QString pupilFolder(int pupil)
{
    return QStringLiteral("Pupils/%1").arg(pupil, 2, 10, QLatin1Char('0'));
}

// The same key goes into the user list and into the request for a pupil's report, so both must
// come from here for the pupil to be found.
QString pupilKey(int pupil)
{
    return QStringLiteral("Ученик %1").arg(pupil);
}

// A course folder, the current folder while it exists: the course, the pupil list, and
// every pupil's progress and answer log (with its heads file, as the exercise modules
// leave it). Every other section is completed; the rest are begun, with a failure.
class ReportsClass {
public:
    // The previous folder is noted before the current one changes, so that the destructor can
    // return to it. All files are written first and the course and user list opened last, because
    // the two Init calls name files that must already exist.
    ReportsClass() : m_before(QDir::currentPath())
    {
        QDir::setCurrent(m_folder.path());
        QByteArray course = R"({"sections":[)";
        for (int section = 1; section <= Sections; ++section) {
            // The JSON is put together by hand: a comma goes before every element except the
            // first, which gets an empty string in its place.
            course += QStringLiteral(R"(%1{"title":"Раздел %2","exercises":[)").arg(section > 1 ? "," : "").arg(section).toUtf8();
            for (int exercise = 1; exercise <= ExercisesEach; ++exercise)
                course += QStringLiteral(R"(%1{"title":"Упражнение %2","kind":14,"disk":1,"folder":"\\E%2","files":["a.txt"]})")
                              .arg(exercise > 1 ? "," : "")
                              .arg(exercise)
                              .toUtf8();
            // This closes the exercise list and its section; the "]}" added when the file is
            // written closes the section list and the whole object.
            course += "]}";
        }
        writeFile(QStringLiteral("InitDB.inr"), course + "]}\n");
        QByteArray users;
        for (int pupil = 1; pupil <= Pupils; ++pupil) {
            const QString folder = pupilFolder(pupil);
            // One line per pupil, its fields parted by tabs: key, name, folder and 0. The folder
            // is listed with backslashes, as in "Pupils\07", though it is made on disk with
            // forward slashes. The replacement works on a copy because replace() changes its
            // string in place and the original is still needed below.
            users += QStringLiteral("%1\tИмя %2\t%3\t0\n").arg(pupilKey(pupil)).arg(pupil).arg(QString(folder).replace(u'/', u'\\')).toUtf8();
            QDir().mkpath(folder);
            writePupil(folder, pupil);
        }
        writeFile(QStringLiteral("UserList.dat"), users);
        if (DBInit("InitDB.inr", 1) != 0 || PupilbaseInit("UserList.dat", true) != 0)
            qFatal("the scratch course cannot be opened");
    }
    // The services are closed while their files still exist. Leaving the folder must also happen
    // here, in the body: m_folder deletes the directory afterwards, when the members are
    // destroyed, and some systems refuse to remove a current directory.
    ~ReportsClass()
    {
        PupilbaseDestroy();
        DBDestroy();
        QDir::setCurrent(m_before);
    }

    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    // The marks' floor: every byte of the files they are made from.
    static qint64 readMarksFilesRaw()
    {
        // The sum covers 42 files: the course, the user list and 40 progress files. The answer
        // logs are not among them. A file that does not open adds no bytes and raises no error.
        // The total is returned so that the caller has a result to keep from the optimizer.
        qint64 bytes = 0;
        QStringList files{QStringLiteral("InitDB.inr"), QStringLiteral("UserList.dat")};
        for (int pupil = 1; pupil <= Pupils; ++pupil)
            files << QDir(pupilFolder(pupil)).filePath(QStringLiteral("Progress.rep"));
        for (const QString &name : files) {
            QFile file(name);
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll().size();
        }
        return bytes;
    }

private:
    static void writePupil(const QString &folder, int pupil)
    {
        const QByteArray path = folder.toLocal8Bit();
        // This makes the pupil's report the current one. The SetRepExec calls below name no
        // folder, so the order read, set, save is what keeps one pupil's records out of another's
        // file.
        ReadReport(path.constData());
        QByteArray log;
        for (int section = 1; section <= Sections; ++section) {
            // Sections 1, 3 and 5 are completed; 2, 4 and 6 are only begun.
            const bool completed = section % 2 == 1;
            for (int exercise = 1; exercise <= ExercisesEach; ++exercise) {
                TRecReport record;
                // Zeroing the whole record gives the fields not set here a known value, so the
                // saved files do not depend on what the stack held.
                std::memset(&record, 0, sizeof record);
                // Exercise 2 of each begun section fails, which gives every pupil three failures,
                // in sections 2, 4 and 6.
                const bool failed = !completed && exercise == 2;
                record.KindRes = failed ? KindResPercentFailed : KindResPercentPassed;
                // Passed marks stay within 70 to 99: pupil 1 gets 72 for exercise 1, and pupil 40
                // gets 85 for exercise 5.
                record.MarkRes = failed ? 45 : 70 + (pupil + exercise) % 30;
                record.DateBegin = record.DateEnd = 46000 + section;
                SetRepExec(section, exercise, record);
                for (int attempt = 0; attempt < AttemptsEach; ++attempt) {
                    Attempt made;
                    // Each attempt of a pupil gets a minute of its own, since section * 10 +
                    // exercise is at most 65 and the attempts are 100 minutes apart. The first is
                    // 11 minutes after nine; the last is 1,965 minutes after it, on the following
                    // day. The log is written exercise by exercise, so its lines are not in order
                    // of time.
                    made.time = QDateTime(QDate(2026, 3, 2), QTime(9, 0)).addSecs(60 * (attempt * 100 + section * 10 + exercise));
                    made.section = section;
                    made.exercise = exercise;
                    made.kind = 14;
                    made.title = QStringLiteral("Упражнение %1").arg(exercise);
                    // Marks climb by 3 with each attempt and wrap within 40 to 99, so passes and
                    // failures mix. For exercise 1, attempt 9 gives 68, a failure, and attempt 10
                    // gives 71, a pass. For exercise 3, attempt 19 wraps round to 40.
                    const int mark = 40 + (attempt * 3 + exercise) % 60;
                    made.result = AttemptResult{static_cast<std::uint8_t>(mark >= 70 ? KindResPercentPassed : KindResPercentFailed), mark};
                    // Items 3 and 6 get false as their last field, the other four true.
                    for (int item = 1; item <= ItemsEach; ++item)
                        made.items.push_back(AttemptItem{QStringLiteral("Я живу в небольшом городе %1.").arg(item),
                                                         QStringLiteral("I live in a small town %1").arg(item),
                                                         {QStringLiteral("I live in a small town %1.").arg(item)},
                                                         item % 3 != 0});
                    log += attemptLine(made);
                }
            }
            if (completed) {
                // A completed section also has a record of its own, stored as exercise 0. Its mark
                // lies within 80 to 99: pupil 1 gets 84 for section 3. A begun section gets no
                // such record.
                TRecReport record;
                std::memset(&record, 0, sizeof record);
                record.KindRes = KindResPercentPassed;
                record.MarkRes = 80 + (pupil + section) % 20;
                SetRepExec(section, 0, record);
            }
        }
        SaveReport(path.constData());
        const QString logFile = QDir(folder).filePath(QStringLiteral("Answers.jsonl"));
        writeFile(logFile, log);
        // The heads are made from the very bytes written to the log, so the log has to be complete
        // by now. Adding lines to one without the other would leave the two files disagreeing.
        if (!heads_file::write(logFile, log))
            qFatal("cannot write the heads file of %s", qPrintable(logFile));
    }

    QTemporaryDir m_folder;
    QString m_before;
};

// Each side's mean and fastest round: on a shared machine other work lengthens some
// rounds of either side, the fastest ones least.
struct Rounds {
    qint64 total = 0;
    // Starting from the largest value lets the first round replace it without a special case.
    qint64 fastest = std::numeric_limits<qint64>::max();

    void add(qint64 nanoseconds)
    {
        total += nanoseconds;
        fastest = std::min(fastest, nanoseconds);
    }
    // The total is divided by the benchmark's iteration count, so the mean is right only when
    // add() is called once in each iteration.
    double meanMs(benchmark::State &state) const { return 1e-6 * static_cast<double>(total) / static_cast<double>(state.iterations()); }
};

// The iteration count cancels out of "ratio", so plain totals are enough. The two fastest rounds
// behind "fastest_ratio" may come from different iterations. Both sides need at least one round,
// or the divisions have no meaningful result.
void report(benchmark::State &state, const char *name, const Rounds &measured, const char *floorName, const Rounds &floor)
{
    state.counters[name] = measured.meanMs(state);
    state.counters[floorName] = floor.meanMs(state);
    state.counters["ratio"] = static_cast<double>(measured.total) / static_cast<double>(floor.total);
    state.counters["fastest_ratio"] = static_cast<double>(measured.fastest) / static_cast<double>(floor.fastest);
}

// Each round takes four separate measurements: the whole export, the raw reading, the export's
// reading and writing parts, and the raw reading with a write. Taking them in the same round
// exposes them to much the same load. The class itself is built before the loop and is not timed.
void BM_RegisterMarksAgainstReadingTheFilesRaw(benchmark::State &state)
{
    const ReportsClass scratch;
    const QString file = scratch.filePath(QStringLiteral("marks.csv"));
    // The period takes in all attempts of the scratch class, which are made in early March 2026.
    const ResultPeriod period{QDate(2025, 9, 1), QDate(2026, 8, 31)};
    Rounds marks, raw, rawAndWrite;
    qint64 reading = 0, writing = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const auto written = exportRegisterMarks(file, period);
        marks.add(timer.nsecsElapsed());
        if (!written)
            state.SkipWithError(qPrintable(written.error()));
        timer.restart();
        benchmark::DoNotOptimize(ReportsClass::readMarksFilesRaw());
        raw.add(timer.nsecsElapsed());
        // The parts of the marks that read and that write, apart, to tell how they divide.
        timer.restart();
        const ClassResults results = readClassResults();
        reading += timer.nsecsElapsed();
        // Forming the text falls between two timings and counts in neither, so "reading_ms" and
        // "writing_ms" are not meant to add up to "marks_ms".
        const QByteArray csv = registerMarksCsv(results, period);
        timer.restart();
        benchmark::DoNotOptimize(writeWholeFile(scratch.filePath(QStringLiteral("again.csv")), csv).ok());
        writing += timer.nsecsElapsed();
        // A second floor: the raw reading and the same file written whole, as every report
        // of the teacher's is (synced to the disk).
        timer.restart();
        benchmark::DoNotOptimize(ReportsClass::readMarksFilesRaw());
        // The floor writes the same bytes as the measured write above, to a file of its own, so
        // the two writes differ in nothing but the name.
        benchmark::DoNotOptimize(writeWholeFile(scratch.filePath(QStringLiteral("floor.csv")), csv).ok());
        rawAndWrite.add(timer.nsecsElapsed());
    }
    report(state, "marks_ms", marks, "raw_read_ms", raw);
    state.counters["reading_ms"] = 1e-6 * static_cast<double>(reading) / static_cast<double>(state.iterations());
    state.counters["writing_ms"] = 1e-6 * static_cast<double>(writing) / static_cast<double>(state.iterations());
    state.counters["raw_read_and_write_ms"] = rawAndWrite.meanMs(state);
    state.counters["ratio_to_read_and_write"] = static_cast<double>(marks.total) / static_cast<double>(rawAndWrite.total);
}
BENCHMARK(BM_RegisterMarksAgainstReadingTheFilesRaw)->Unit(benchmark::kMillisecond)->Iterations(40);

// The floor's pages: what the report draws on them, found beforehand, in the same fonts:
// each text at its point, each fill a rectangle, the table's rules, each bar a rectangle
// (a failed one framed).
struct DrawnPage {
    // These values index both the texts here and the font array in drawWithThePdfWriterAlone, so
    // the two orders must agree. FontCount stays last because it gives the size of both.
    enum Font { Title, Date, Pupil, Legend, Row, BoldRow, Note, FontCount };
    // Texts are grouped by font, so the painter changes font once per group on a page and not once
    // per text.
    std::vector<std::pair<QPointF, QString>> texts[FontCount];
    std::vector<std::pair<QRectF, QColor>> fills;
    QList<QLineF> rules;
    std::vector<QRectF> passedBars;
    std::vector<QRectF> failedBars;
};

// Turns the finished report into plain shapes and strings, page by page as pupilReportPages
// divides it. This runs before any timing, so the floor has no layout or formatting to do, only
// drawing.
std::vector<DrawnPage> drawnPagesOf(const PupilReport &pupilReport, const PupilReportLayout &layout)
{
    using Column = PupilReportColumn;
    std::vector<DrawnPage> drawn;
    for (const PupilReportPage &rows : pupilReportPages(pupilReport)) {
        DrawnPage one;
        one.texts[DrawnPage::Title] = {{layout.title.bottomLeft(), pupilReport.courseName + QStringLiteral(": отчёт об ученике")}};
        // The date and sheet number are fixed text, the same on every page; the floor needs a
        // string to draw here, not a true one.
        one.texts[DrawnPage::Date] = {{layout.title.center(), QStringLiteral("05.01.2027, лист 1 из 2")}};
        one.texts[DrawnPage::Pupil] = {{layout.pupil.bottomLeft(), QStringLiteral("Ученик: %1 (имя в курсе: %2)").arg(pupilReport.key, pupilReport.name)}};
        one.texts[DrawnPage::Legend] = {
            {layout.legend.topLeft(), QStringLiteral("Оценка — цифрой (5, 4, 3, 2) или словом («зачет», «незачет»). Попытки: "
                                                     "столбик на каждую попытку, его высота — процент верных ответов; тёмный")},
            {layout.legend.bottomLeft(), QStringLiteral("столбик — сдано, светлый в рамке — не сдано; показаны последние 20.")}};
        auto &regular = one.texts[DrawnPage::Row];
        auto &bold = one.texts[DrawnPage::BoldRow];
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            const PupilReportLine &line = rows[static_cast<std::size_t>(row)];
            // QPainter takes a text's point as the left end of its baseline, hence the bottom left
            // corner of the cell. Row numbers start again from 0 on each page, which is what the
            // layout expects here.
            const auto at = [&](Column column) { return layout.cell(row, column).bottomLeft(); };
            const QRectF box = layout.row(row);
            // Every row adds seven lines whatever its kind: one along the bottom and one at the
            // left edge of each of the six columns.
            one.rules.append(QLineF(box.bottomLeft(), box.bottomRight()));
            for (const Column column : {Column::Number, Column::Title, Column::Result, Column::Mark, Column::Date, Column::Attempts})
                one.rules.append(QLineF(layout.cell(row, column).topLeft(), layout.cell(row, column).bottomLeft()));
            switch (line.kind) {
            case PupilReportLine::Kind::ColumnHeading:
                one.fills.push_back({box, Qt::lightGray});
                for (const char *heading : {"№", "Раздел, упражнение", "Результат", "Оценка", "Дата", "Попытки"})
                    bold.push_back({box.bottomLeft(), QString::fromUtf8(heading)});
                break;
            case PupilReportLine::Kind::Section: {
                const PupilReportSection &section = pupilReport.sections[line.index];
                one.fills.push_back({box, Qt::lightGray});
                one.fills.push_back({layout.cell(row, Column::Mark), Qt::green});
                bold.push_back({at(Column::Number), QString::number(section.number)});
                bold.push_back({at(Column::Title), section.title});
                bold.push_back({at(Column::Mark), section.markText});
                regular.push_back({at(Column::Result), section.state});
                regular.push_back({at(Column::Date), section.day.toString(QStringLiteral("dd.MM.yyyy"))});
                break;
            }
            case PupilReportLine::Kind::Exercise: {
                const PupilReportExercise &exercise = pupilReport.sections[line.index].exercises[line.exercise];
                one.fills.push_back({layout.cell(row, Column::Mark), Qt::green});
                bold.push_back({at(Column::Mark), exercise.markText});
                // line.index counts sections from 0, while the printed number starts at 1: the
                // first section's exercise 2 reads "1.2".
                regular.push_back({at(Column::Number), QStringLiteral("%1.%2").arg(line.index + 1).arg(exercise.number)});
                regular.push_back({at(Column::Title), exercise.title});
                regular.push_back({at(Column::Result), exercise.result});
                regular.push_back({at(Column::Date), exercise.day.toString(QStringLiteral("dd.MM.yyyy"))});
                one.texts[DrawnPage::Note].push_back({layout.chartNote(row).bottomLeft(), QStringLiteral("20 попыток")});
                one.fills.push_back({layout.chart(row), Qt::white});
                // Only the latest attempts become bars, oldest of them first. With 25 attempts and
                // a limit of 20, slots 0 to 19 take attempts 5 to 24. Since shown never exceeds
                // the number of attempts, the unsigned subtraction cannot wrap, and an exercise
                // without attempts gets no bars.
                const std::size_t shown = std::min<std::size_t>(exercise.attempts.size(), PupilReportBarsShown);
                for (std::size_t slot = 0; slot < shown; ++slot) {
                    const GradedAttempt &attempt = exercise.attempts[exercise.attempts.size() - shown + slot];
                    (attempt.passed ? one.passedBars : one.failedBars)
                        .push_back(layout.bar(row, static_cast<int>(slot), attempt.percentage));
                }
                break;
            }
            case PupilReportLine::Kind::RepeatHeading:
                bold.push_back({box.bottomLeft(), QStringLiteral("Повторить")});
                break;
            case PupilReportLine::Kind::Repeat: {
                const PupilReportRepeat &repeat = pupilReport.toRepeat[line.index];
                regular.push_back({at(Column::Number), QStringLiteral("%1.%2").arg(repeat.section).arg(repeat.exercise)});
                regular.push_back({at(Column::Title), repeat.title + QStringLiteral(": ") + repeat.reason});
                break;
            }
            default:
                break;
            }
        }
        drawn.push_back(std::move(one));
    }
    return drawn;
}

// Draws the prepared pages into memory, so no disk write is part of this floor. The size of the
// finished PDF is returned to give the caller a result that depends on all the drawing.
qint64 drawWithThePdfWriterAlone(const std::vector<DrawnPage> &pages, const PupilReportLayout &layout)
{
    // The fonts stand in the order of DrawnPage::Font: title, date, pupil, legend, row, bold row,
    // note. A new font needs its place in both.
    const QFont fonts[DrawnPage::FontCount] = {
        reportFontOfHeight(layout.title.height() * 0.55, true), reportFontOfHeight(layout.title.height() * 0.4),
        reportFontOfHeight(layout.pupil.height() * 0.6, true),  reportFontOfHeight(layout.rowHeight * 0.44),
        reportFontOfHeight(layout.rowHeight * 0.48),            reportFontOfHeight(layout.rowHeight * 0.48, true),
        reportFontOfHeight(layout.rowHeight * 0.4),
    };
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the painter first and then the writer, before the buffer's size is
        // read. Until the painter ends, the PDF is not complete.
        QPdfWriter writer(&pdf);
        // The resolution has to match the 150 dots per inch from which the caller computes the
        // layout; otherwise the shapes would come out at the wrong scale.
        writer.setResolution(150);
        // A4 is 210 by 297 mm, so margins of 10 mm leave 190 by 277 mm, the size given to
        // pupilReportLayout.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                         QPageLayout::Millimeter));
        QPainter painter(&writer);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            // The writer begins with a page already open, so a new one is asked for only between
            // pages; doing it for the first as well would leave a blank sheet in front.
            if (page > 0)
                writer.newPage();
            // Fills come first because later drawing covers earlier: rules, bars and texts must
            // lie on top of the backgrounds.
            for (const auto &[rectangle, colour] : pages[page].fills)
                painter.fillRect(rectangle, colour);
            painter.setPen(Qt::gray);
            painter.drawLines(pages[page].rules);
            for (const QRectF &bar : pages[page].passedBars)
                painter.fillRect(bar, Qt::darkBlue);
            // drawRect uses both pen and brush, so one call both fills a failed bar and frames it.
            // The pen is set to black again afterwards, or the texts would come out dark red.
            painter.setPen(Qt::darkRed);
            painter.setBrush(Qt::red);
            for (const QRectF &bar : pages[page].failedBars)
                painter.drawRect(bar);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(Qt::black);
            for (int font = 0; font < DrawnPage::FontCount; ++font) {
                painter.setFont(fonts[font]);
                for (const auto &[point, text] : pages[page].texts[font])
                    painter.drawText(point, text);
            }
        }
    }
    return pdf.size();
}

void BM_PupilReportAgainstThePdfWriterAlone(benchmark::State &state)
{
    const ReportsClass scratch;
    const QString file = scratch.filePath(QStringLiteral("pupil.pdf"));
    const QString key = pupilKey(1);
    // The report is made once, outside the timing, to supply the floor's pages and the separate
    // drawing measurement. If it cannot be made, the benchmark ends with the error before its
    // first iteration.
    const auto made = pupilReportFor(readClassResults(), key, gradedAttemptsOf, courseNameForReports(), QDate::currentDate());
    if (!made) {
        state.SkipWithError(qPrintable(made.error()));
        return;
    }
    // At 150 dots per inch a millimetre is about 5.91 dots, so the 190 by 277 mm area becomes
    // about 1122 by 1636 dots.
    const double dotsPerMm = 150 / 25.4;
    const PupilReportLayout layout = pupilReportLayout(QSizeF(190 * dotsPerMm, 277 * dotsPerMm));
    const std::vector<DrawnPage> pages = drawnPagesOf(made.value(), layout);
    Rounds pupilReport, pdfAlone;
    qint64 reading = 0, drawing = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // The export is given only the file and the pupil's key, so it cannot lean on the report
        // made above and has to gather its data again each round.
        const auto written = exportPupilReport(file, key);
        pupilReport.add(timer.nsecsElapsed());
        if (!written)
            state.SkipWithError(qPrintable(written.error()));
        timer.restart();
        benchmark::DoNotOptimize(drawWithThePdfWriterAlone(pages, layout));
        pdfAlone.add(timer.nsecsElapsed());
        // The part of the report that reads, apart, to tell reading from drawing.
        timer.restart();
        benchmark::DoNotOptimize(readClassResults().pupils.size());
        // Pupil 1 again: the folder must belong to the pupil whose key is exported, or this part
        // would measure someone else's log.
        benchmark::DoNotOptimize(gradedAttemptsOf(QDir(pupilFolder(1)).absolutePath()).size());
        reading += timer.nsecsElapsed();
        // And the part that draws, into memory.
        timer.restart();
        QBuffer drawn;
        drawn.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&drawn);
            writer.setResolution(150);
            // Painting uses the report made before the loop, so no reading is counted here. The
            // scope around the writer finishes the PDF before the timer is read.
            paintPupilReport(writer, made.value());
        }
        drawing += timer.nsecsElapsed();
    }
    report(state, "report_ms", pupilReport, "pdf_writer_alone_ms", pdfAlone);
    state.counters["drawing_ms"] = 1e-6 * static_cast<double>(drawing) / static_cast<double>(state.iterations());
    state.counters["reading_ms"] = 1e-6 * static_cast<double>(reading) / static_cast<double>(state.iterations());
    state.counters["pages"] = static_cast<double>(pages.size());
}
BENCHMARK(BM_PupilReportAgainstThePdfWriterAlone)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
