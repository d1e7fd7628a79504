// Filling the teacher's pupil list against its floor, adding the same rows to a
// QListWidget directly; and twice the pupils, which must cost about twice the time.

#include "Cp1251.h"
#include "FakeModules.h"
#include "U_Teacher.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// A user list of `count` pupils in a course of one section, as the fake user list gives it.
QStringList giveUserList(int count)
{
    FakeModules &fake = FakeModules::instance();
    fake.reset();
    QStringList entries;
    entries.reserve(count);
    for (int i = 1; i <= count; ++i)
        entries.append(QStringLiteral("Ученик %1").arg(i, 5, 10, QLatin1Char('0')));
    fake.userListText = common::toCp1251Lossy(entries.join(u'\r')).toStdString();
    fake.usersByEntry[fake.userListText.substr(0, fake.userListText.find('\r'))] =
        FakeModules::user(QStringLiteral("Pupils\\00001"), entries.first());
    fake.addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Текст"), 2)});
    return entries;
}

Clock::duration timeFormShow(TFormTeacher &form)
{
    FakeModules::instance().calls.clear();
    const auto start = Clock::now();
    form.FormShow();
    return Clock::now() - start;
}

Clock::duration timeAddingRows(QListWidget &list, const QStringList &rows)
{
    const auto start = Clock::now();
    list.clear();
    list.addItems(rows);
    return Clock::now() - start;
}

double milliseconds(Clock::duration total, const benchmark::State &state)
{
    return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
}

// Both in turn, so that the ratio compares runs under the same load of the machine.
void BM_PupilListAgainstQListWidget(benchmark::State &state)
{
    const QStringList rows = giveUserList(10000);
    TFormTeacher form;
    QListWidget plain;
    Clock::duration viewer{}, floor{};
    for (auto _ : state) {
        viewer += timeFormShow(form);
        floor += timeAddingRows(plain, rows);
    }
    if (form.ListBoxUsers->count() != rows.size())
        state.SkipWithError("the viewer did not list every pupil");
    state.counters["viewer_ms"] = milliseconds(viewer, state);
    state.counters["qlistwidget_ms"] = milliseconds(floor, state);
    state.counters["ratio"] = milliseconds(viewer, state) / milliseconds(floor, state);
}
BENCHMARK(BM_PupilListAgainstQListWidget)->Unit(benchmark::kMillisecond)->Iterations(100);

// One window for each size, so that each refill clears a list of its own size.
void BM_PupilListGrowth(benchmark::State &state)
{
    TFormTeacher smallForm, largeForm;
    Clock::duration small{}, large{};
    for (auto _ : state) {
        giveUserList(10000);
        small += timeFormShow(smallForm);
        giveUserList(20000);
        large += timeFormShow(largeForm);
    }
    state.counters["ms_10000"] = milliseconds(small, state);
    state.counters["ms_20000"] = milliseconds(large, state);
    state.counters["ratio_20000_to_10000"] = milliseconds(large, state) / milliseconds(small, state);
}
BENCHMARK(BM_PupilListGrowth)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The viewer opens without its pictures; an empty folder keeps the run independent of
    // where it was started.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
