// The shell's start-up, from process start to its first painted course menu on the
// sample course, beside a bare Qt program that shows one 800x600 window.

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <benchmark/benchmark.h>

namespace {

// Milliseconds from starting the program to its first line on standard output.
double millisecondsToFirstLine(const QString &program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("MIRVELL_PUPIL"), QStringLiteral("Иванов Петя"));
    environment.insert(QStringLiteral("MIRVELL_STARTUP_PROBE"), QStringLiteral("quit"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QStringLiteral(MIRVELL_DEMO_DIR));
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    while (!process.canReadLine() && process.waitForReadyRead(10000)) {
    }
    const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (!process.waitForFinished(10000))
        process.kill();
    return elapsed;
}

void BM_StartUpToPaintedMenu(benchmark::State &state)
{
    double floor = 0, shell = 0;
    for (auto _ : state) {
        floor += millisecondsToFirstLine(QStringLiteral(MIRVELL_BARE_WINDOW));
        shell += millisecondsToFirstLine(QStringLiteral(MIRVELL_SHELL));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_window_ms"] = floor / n;
    state.counters["shell_ms"] = shell / n;
    state.counters["ratio"] = shell / floor;
}
BENCHMARK(BM_StartUpToPaintedMenu)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
