// The progress report against its floor: loading and saving a 5,000-record report
// compared with reading and atomically writing the same bytes with plain Qt files, and
// record look-ups whose cost must not grow with the report.

#include "ModuleFunctions.h"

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
    explicit PupilWithReport(int count)
    {
        QDir(m_folder.path()).mkdir(QStringLiteral("pupil"));
        m_path = QDir(m_folder.path()).filePath(QStringLiteral("pupil")).toLocal8Bit();
        ReadReport(m_path.constData());
        TRecReport record;
        std::memset(&record, 0, sizeof record);
        for (int i = 0; i < count; ++i) {
            record.KindRes = static_cast<std::uint8_t>(i % 6);
            record.MarkRes = i;
            SetRepExec(1 + i / 10, 1 + i % 10, record);
        }
        SaveReport(m_path.constData());
    }

    const char *path() const { return m_path.constData(); }
    QString reportFile() const { return QDir(QString::fromLocal8Bit(m_path)).filePath(QStringLiteral("Progress.rep")); }
    QString copyFile() const { return QDir(m_folder.path()).filePath(QStringLiteral("copy.rep")); }

private:
    QTemporaryDir m_folder;
    QByteArray m_path;
};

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

void BM_ReadAndSaveReport(benchmark::State &state)
{
    const PupilWithReport pupil(5000);
    qint64 floor = 0, ours = 0;
    for (auto _ : state) {
        floor += plainReadAndAtomicWrite(pupil.reportFile(), pupil.copyFile());
        ours += readAndSaveReport(pupil.path());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = 1e-6 * static_cast<double>(floor) / n;
    state.counters["report_ms"] = 1e-6 * static_cast<double>(ours) / n;
    state.counters["ratio"] = static_cast<double>(ours) / static_cast<double>(floor);
}
BENCHMARK(BM_ReadAndSaveReport)->Unit(benchmark::kMillisecond)->Iterations(30);

double nanosecondsPerLookup(int records, int lookups)
{
    const PupilWithReport pupil(records);
    ReadReport(pupil.path());
    std::mt19937 random(7);
    std::uniform_int_distribution<int> index(0, records - 1);
    std::vector<std::pair<int, int>> nodes(static_cast<std::size_t>(lookups));
    for (auto &node : nodes) {
        const int i = index(random);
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
