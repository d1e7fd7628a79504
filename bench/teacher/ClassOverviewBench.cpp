// The class overview of 1,000 pupils in a course of 30 sections (read through the course
// database, the user list and the progress service, then drawn as a PDF of 40 pages),
// against its floor: reading the same pupils' progress files raw. The reading through the
// progress service alone is shown beside them, to tell how the overview's time divides.

#include "ClassOverview.h"
#include "ModuleFunctions.h"
#include "ReportFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int PupilCount = 1000;
constexpr int SectionCount = 30;
constexpr int ExercisesPerSection = 4;

// Creates the missing folders on the way. A failure ends the program, since a course written in
// part would make every figure meaningless.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A course whose every pupil did every exercise, and completed every other section.
QStringList layOutClass(const QString &folder)
{
    // The course has three parts: the section list, one progress file for each pupil, and the user
    // list that ties names to folders. The file names must agree with those the benchmark passes
    // to DBInit and PupilbaseInit.
    QJsonArray sections;
    for (int s = 1; s <= SectionCount; ++s) {
        QJsonArray exercises;
        for (int e = 1; e <= ExercisesPerSection; ++e)
            exercises.append(QJsonObject{{"title", QStringLiteral("Упражнение %1").arg(e)}, {"kind", 1}, {"disk", 1}});
        sections.append(QJsonObject{{"title", QStringLiteral("Раздел %1").arg(s)}, {"exercises", exercises}});
    }
    writeFile(folder + QStringLiteral("/InitDB.inr"), QJsonDocument(QJsonObject{{"sections", sections}}).toJson());

    QByteArray userList;
    QStringList progressFiles;
    for (int p = 1; p <= PupilCount; ++p) {
        const QString name = QStringLiteral("P%1").arg(p, 4, 10, QChar(u'0'));
        // Fields are parted by tabs, and the folder is given relative to the course with a
        // backslash: pupil 7 gets Pupils\P0007, whose file is written below under Pupils/P0007.
        userList += QStringLiteral("Ученик %1\tУченик\tPupils\\%2\t0\n").arg(p).arg(name).toUtf8();
        ProgressRecords records;
        for (int s = 1; s <= SectionCount; ++s) {
            // Item 0 is the section's own record and items 1 to 4 are its exercises, so a pupil
            // has 30 times 5, or 150 records.
            for (int item = 0; item <= ExercisesPerSection; ++item) {
                TRecReport record;
                std::memset(&record, 0, sizeof record);
                // Exercises are all passed; the section's record is passed for odd sections and
                // not done for even ones.
                record.KindRes = item == 0 ? (s % 2 ? KindResPercentPassed : KindResNotDone) : KindResPercentPassed;
                // Marks stay within 60 to 99: pupil 1, section 1, item 0 gives 62.
                record.MarkRes = 60 + (p + s + item) % 40;
                records[{s, item}] = record;
            }
        }
        const QString file = folder + QStringLiteral("/Pupils/%1/%2").arg(name, QLatin1String(ProgressFileName));
        writeFile(file, progressFileBytes(records));
        progressFiles << file;
    }
    writeFile(folder + QStringLiteral("/UserList.dat"), userList);
    return progressFiles;
}

// The floor: every byte of every progress file.
qint64 readRaw(const QStringList &progressFiles)
{
    // The byte count gives the reads a result that the callers hand to DoNotOptimize.
    qint64 bytes = 0;
    for (const QString &file : progressFiles) {
        QFile progress(file);
        if (progress.open(QIODevice::ReadOnly))
            bytes += progress.readAll().size();
    }
    return bytes;
}

// The course is laid out and opened once, outside the timed spans. Each round then times the raw
// reading, the reading through the service and the whole export, one after another.
void BM_ClassOverviewAgainstReadingTheProgressFiles(benchmark::State &state)
{
    QTemporaryDir course;
    const QStringList progressFiles = layOutClass(course.path());
    const QString previous = QDir::currentPath();
    // DBInit and PupilbaseInit are given bare file names, and the user list holds relative
    // folders, so the course must be the current directory until both are closed.
    QDir::setCurrent(course.path());
    if (DBInit("InitDB.inr", 1) != 0 || PupilbaseInit("UserList.dat", true) != 0) {
        state.SkipWithError("the scratch course could not be opened");
        return;
    }
    const QString pdf = course.filePath(QStringLiteral("overview.pdf"));
    Clock::duration overview{}, floor{}, throughService{};
    qint64 bytesRead = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        bytesRead += readRaw(progressFiles);
        floor += Clock::now() - start;

        // The part of the overview that reads, apart, to tell reading from drawing.
        start = Clock::now();
        // Only the number of pupils is kept, so the span covers building the results and freeing
        // them again.
        benchmark::DoNotOptimize(readClassResults().pupils.size());
        throughService += Clock::now() - start;

        start = Clock::now();
        // The export takes only the target path and works on the course opened above. Its time
        // includes a reading of its own, so overview_ms less reading_through_service_ms roughly
        // gives the drawing.
        const auto written = exportClassOverview(pdf);
        overview += Clock::now() - start;
        if (!written)
            state.SkipWithError(qPrintable(written.error()));
    }
    benchmark::DoNotOptimize(bytesRead);
    PupilbaseDestroy();
    DBDestroy();
    // Leaves the course before QTemporaryDir removes it at the end of the function.
    QDir::setCurrent(previous);
    const auto perRound = [&](Clock::duration total) {
        // Mean milliseconds for one round: 2 seconds over 5 rounds gives 400.
        return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
    };
    state.counters["overview_ms"] = perRound(overview);
    state.counters["reading_files_ms"] = perRound(floor);
    state.counters["reading_through_service_ms"] = perRound(throughService);
    state.counters["ratio"] = perRound(overview) / perRound(floor);
}
BENCHMARK(BM_ClassOverviewAgainstReadingTheProgressFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

// What Qt's PDF writer alone costs for the overview's cells: the same pages, each cell a
// fill and a short text at a point, with no reading and no layout of the page's parts;
// beside reading the progress files raw, as above.
void BM_PdfWriterAloneAgainstReadingTheProgressFiles(benchmark::State &state)
{
    QTemporaryDir course;
    // Only the progress files are used here, for the floor; the course is never opened, as nothing
    // is read through the services.
    const QStringList progressFiles = layOutClass(course.path());
    Clock::duration pdfAlone{}, floor{};
    qint64 bytes = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        bytes += readRaw(progressFiles);
        floor += Clock::now() - start;
        start = Clock::now();
        // The PDF goes to memory, so this figure holds no file writing.
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            // The inner block destroys the painter and then the writer, which completes the
            // document, before the buffer's size is taken and the clock is read.
            QPdfWriter writer(&pdf);
            writer.setResolution(150);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                             QPageLayout::Millimeter));
            QPainter painter(&writer);
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPixelSize(20);
            painter.setFont(font);
            // Width and height depend on the resolution and page layout, so both are set first. A4
            // on its side less the margins is about 1,636 units wide at 150 dpi, which makes a
            // cell about 43 wide.
            const double width = (writer.width() * 0.8) / SectionCount, height = writer.height() * 0.75 / OverviewPupilsPerPage;
            // Whole pages only: the division drops a remainder, so PupilCount should stay a
            // multiple of OverviewPupilsPerPage.
            for (int page = 0; page < PupilCount / OverviewPupilsPerPage; ++page) {
                // The writer starts on its first page, so a new one is asked for only from the
                // second on.
                if (page > 0)
                    writer.newPage();
                for (int row = 0; row < OverviewPupilsPerPage; ++row) {
                    for (int column = 0; column < SectionCount; ++column) {
                        // The grid leaves the left fifth and top quarter of the page empty and
                        // ends at the right and bottom edges.
                        const QRectF cell(writer.width() * 0.2 + column * width, writer.height() * 0.25 + row * height, width,
                                          height);
                        painter.fillRect(cell, column % 2 ? Qt::green : Qt::cyan);
                        // Drawing at a point, here the cell's bottom left as the baseline, avoids
                        // fitting the text to a rectangle.
                        painter.drawText(cell.bottomLeft(), QString::number(60 + (page + row + column) % 40) + u'%');
                    }
                }
            }
        }
        bytes += pdf.size();
        pdfAlone += Clock::now() - start;
    }
    benchmark::DoNotOptimize(bytes);
    const auto perRound = [&](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
    };
    state.counters["pdf_writer_alone_ms"] = perRound(pdfAlone);
    state.counters["reading_files_ms"] = perRound(floor);
    state.counters["ratio"] = perRound(pdfAlone) / perRound(floor);
}
BENCHMARK(BM_PdfWriterAloneAgainstReadingTheProgressFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
