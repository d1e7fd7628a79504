// The progress report against its floor: loading and saving a 5,000-record report
// compared with reading and atomically writing the same bytes with plain Qt files; a save
// that must merge because another workstation saved meanwhile, beside a plain save; and
// record look-ups whose cost must not grow with the report.

#include "FileLock.h"
#include "ModuleFunctions.h"
#include "ReportFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

namespace {

// A pupil folder holding a saved report of `count` exercise records, ten per section.
class PupilWithReport {
public:
    // The records go in through the module functions. SetRepExec takes no folder, so it changes
    // the report that ReadReport has made current, and SaveReport then writes that report out.
    // Building another pupil therefore replaces the current report, and the benchmarks call
    // ReadReport again before relying on it.
    explicit PupilWithReport(int count)
    {
        QDir(m_folder.path()).mkdir(QStringLiteral("pupil"));
        m_path = QDir(m_folder.path()).filePath(QStringLiteral("pupil")).toLocal8Bit();
        ReadReport(m_path.constData());
        TRecReport record;
        std::memset(&record, 0, sizeof record);
        // Record i lands in section 1 + i / 10 as item 1 + i % 10: i = 0 gives (1, 1), i = 37
        // gives (4, 8), and i = 4999 gives (500, 10).
        for (int i = 0; i < count; ++i) {
            record.KindRes = static_cast<std::uint8_t>(i % 6);
            record.MarkRes = i;
            SetRepExec(1 + i / 10, 1 + i % 10, record);
        }
        SaveReport(m_path.constData());
    }

    // The pointer belongs to m_path and is good only while this object lives.
    const char *path() const { return m_path.constData(); }
    QString reportFile() const { return QDir(QString::fromLocal8Bit(m_path)).filePath(QStringLiteral("Progress.rep")); }
    QString copyFile() const { return QDir(m_folder.path()).filePath(QStringLiteral("copy.rep")); }

private:
    QTemporaryDir m_folder;
    QByteArray m_path;
};

// The timer covers opening, reading, writing and the commit. QSaveFile puts the bytes in a
// temporary file and renames it over the target on commit, so the floor pays for an atomic
// replacement too.
qint64 plainReadAndAtomicWrite(const QString &source, const QString &target)
{
    QElapsedTimer timer;
    timer.start();
    QFile in(source);
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    QSaveFile out(target);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    out.commit();
    return timer.nsecsElapsed();
}

qint64 readAndSaveReport(const char *folder)
{
    QElapsedTimer timer;
    timer.start();
    ReadReport(folder);
    SaveReport(folder);
    return timer.nsecsElapsed();
}

// Taking and releasing the lock of the pupil's folder: a part of every save that the
// plain write does not have.
qint64 lockAndRelease(const char *folder)
{
    QElapsedTimer timer;
    timer.start();
    FileLock lock(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("Progress.lock")));
    lock.lock();
    return timer.nsecsElapsed();
}

// The three timings are taken in turn within one iteration, so a slow spell of the machine tends
// to touch them all. The benchmark's own time is their sum and more; the counters, turned from
// nanoseconds to milliseconds per iteration, hold the separate figures.
void BM_ReadAndSaveReport(benchmark::State &state)
{
    const PupilWithReport pupil(5000);
    qint64 floor = 0, ours = 0, locking = 0;
    for (auto _ : state) {
        floor += plainReadAndAtomicWrite(pupil.reportFile(), pupil.copyFile());
        ours += readAndSaveReport(pupil.path());
        locking += lockAndRelease(pupil.path());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = 1e-6 * static_cast<double>(floor) / n;
    state.counters["report_ms"] = 1e-6 * static_cast<double>(ours) / n;
    state.counters["lock_ms"] = 1e-6 * static_cast<double>(locking) / n;
    state.counters["ratio"] = static_cast<double>(ours) / static_cast<double>(floor);
}
BENCHMARK(BM_ReadAndSaveReport)->Unit(benchmark::kMillisecond)->Iterations(30);

// Another workstation's save of the same pupil: 50 other records changed.
void saveOfAnotherWorkstation(const QString &reportFile, int round)
{
    // The file is rewritten directly, past the module functions, so the report the session has in
    // memory knows nothing of it. The keys (300, 1) to (349, 1) exist in a report of 5,000 records
    // and do not meet the lesson's sections 1 to 5.
    QFile in(reportFile);
    in.open(QIODevice::ReadOnly);
    ProgressRecords records = readProgressFile(in.readAll()).value();
    TRecReport record;
    std::memset(&record, 0, sizeof record);
    for (int i = 0; i < 50; ++i) {
        // Marks differ from round to round: round 2 gives 200 to 249 and round 3 gives 300 to 349,
        // so every round really changes the records.
        record.MarkRes = round * 100 + i;
        records[{300 + i, 1}] = record;
    }
    QSaveFile out(reportFile);
    out.open(QIODevice::WriteOnly);
    out.write(progressFileBytes(records));
    out.commit();
}

// The session's own results: 50 exercises of its lesson.
void storeALesson(int round)
{
    TRecReport record;
    std::memset(&record, 0, sizeof record);
    for (int i = 0; i < 50; ++i) {
        record.MarkRes = round * 100 + i;
        record.DateEnd = 45000 + round;
        SetRepExec(1 + i / 10, 1 + i % 10, record);
    }
}

// Only the save is timed. Reading the report and storing the lesson are left to the caller,
// outside the timer.
qint64 timedSave(const char *folder)
{
    QElapsedTimer timer;
    timer.start();
    SaveReport(folder);
    return timer.nsecsElapsed();
}

void BM_SaveMergingAnotherWorkstationsSave(benchmark::State &state)
{
    const PupilWithReport pupil(5000);
    qint64 plain = 0, merging = 0;
    int round = 0;
    for (auto _ : state) {
        // The plain save comes straight after a read, with nobody else touching the file. The
        // round number grows before both halves, so plain saves use odd rounds and merging saves
        // even ones.
        ReadReport(pupil.path());
        storeALesson(++round);
        plain += timedSave(pupil.path());

        ReadReport(pupil.path());
        storeALesson(++round);
        // This has to come after ReadReport. Before it, the read would already take in the other
        // save and there would be nothing left to merge.
        saveOfAnotherWorkstation(pupil.reportFile(), round);
        merging += timedSave(pupil.path());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["plain_save_ms"] = 1e-6 * static_cast<double>(plain) / n;
    state.counters["merging_save_ms"] = 1e-6 * static_cast<double>(merging) / n;
    state.counters["ratio"] = static_cast<double>(merging) / static_cast<double>(plain);
}
BENCHMARK(BM_SaveMergingAnotherWorkstationsSave)->Unit(benchmark::kMillisecond)->Iterations(30);

double nanosecondsPerLookup(int records, int lookups)
{
    const PupilWithReport pupil(records);
    ReadReport(pupil.path());
    // The fixed seed repeats the same look-ups on every run, and drawing them all beforehand keeps
    // the random numbers out of the timing.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> index(0, records - 1);
    std::vector<std::pair<int, int>> nodes(static_cast<std::size_t>(lookups));
    for (auto &node : nodes) {
        const int i = index(random);
        // The same formula as in the fixture, with i below the record count, so a look-up always
        // asks for a record that was stored.
        node = {1 + i / 10, 1 + i % 10};
    }
    TRecReport record;
    QElapsedTimer timer;
    timer.start();
    for (const auto &[section, item] : nodes) {
        GetRepExec(&record, section, item);
        benchmark::DoNotOptimize(record.MarkRes);
    }
    return static_cast<double>(timer.nsecsElapsed()) / lookups;
}

void BM_GetRepExecLookups(benchmark::State &state)
{
    constexpr int Lookups = 1000000;
    double small = 0, large = 0;
    for (auto _ : state) {
        // The results are assigned, not summed, so the counters show the last iteration. A ratio
        // near 1 means that a hundred times more records leave the look-up cost unchanged.
        small = nanosecondsPerLookup(50, Lookups);
        large = nanosecondsPerLookup(5000, Lookups);
    }
    state.counters["ns_per_lookup_50"] = small;
    state.counters["ns_per_lookup_5000"] = large;
    state.counters["ratio_5000_to_50"] = large / small;
}
BENCHMARK(BM_GetRepExecLookups)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
