// The shell's start-up, from process start to its first painted course menu on the
// sample course, beside a bare Qt program that shows one 800x600 window: the time and the
// peak memory of each process. A second row puts one line of text in the bare window, to
// show what the fonts alone cost any program that shows words; the third measures the
// shell against that window.

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Run {
    double milliseconds = 0; // to the program's first line on standard output
    double peakMiB = 0;      // the process's largest resident set, to its end
};

// Runs the program to its end in the sample course, as the launcher would with a pupil
// chosen, and times it to its first line.
Run runToFirstLine(const char *program, std::vector<std::string> arguments = {})
{
    static const bool environmentSet = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("MIRVELL_PUPIL", "Иванов Петя", 1);
        setenv("MIRVELL_STARTUP_PROBE", "quit", 1);
        if (chdir(MIRVELL_DEMO_DIR) != 0)
            throw std::runtime_error("cannot enter the sample course " MIRVELL_DEMO_DIR);
        return true;
    }();
    (void)environmentSet;

    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv{const_cast<char *>(program)};
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        throw std::runtime_error(std::string("cannot start ") + program);
    }
    char byte = 0;
    while (read(output[0], &byte, 1) == 1 && byte != '\n') {
    }
    Run run;
    run.milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    while (read(output[0], &byte, 1) == 1) {
    }
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " did not end well");
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return run;
}

// Alternates the two programs, so that both meet the same state of the machine.
void compare(benchmark::State &state, const char *floorName, const std::function<Run()> &runFloor,
             const char *measuredName, const std::function<Run()> &measured)
{
    Run floorSum, measuredSum;
    try {
        for (auto _ : state) {
            const Run a = runFloor();
            const Run b = measured();
            floorSum.milliseconds += a.milliseconds;
            floorSum.peakMiB = std::max(floorSum.peakMiB, a.peakMiB);
            measuredSum.milliseconds += b.milliseconds;
            measuredSum.peakMiB = std::max(measuredSum.peakMiB, b.peakMiB);
        }
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
        return;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters[std::string(floorName) + "_ms"] = floorSum.milliseconds / n;
    state.counters[std::string(measuredName) + "_ms"] = measuredSum.milliseconds / n;
    state.counters[std::string(floorName) + "_peak_mib"] = floorSum.peakMiB;
    state.counters[std::string(measuredName) + "_peak_mib"] = measuredSum.peakMiB;
    state.counters["ratio"] = measuredSum.milliseconds / floorSum.milliseconds;
    state.counters["memory_ratio"] = measuredSum.peakMiB / floorSum.peakMiB;
}

void BM_StartUpToPaintedMenu(benchmark::State &state)
{
    compare(
        state, "bare_window", [] { return runToFirstLine(MIRVELL_BARE_WINDOW); }, "shell",
        [] { return runToFirstLine(MIRVELL_SHELL); });
}
BENCHMARK(BM_StartUpToPaintedMenu)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OneLineOfTextInTheBareWindow(benchmark::State &state)
{
    compare(
        state, "bare_window", [] { return runToFirstLine(MIRVELL_BARE_WINDOW); }, "with_text",
        [] { return runToFirstLine(MIRVELL_BARE_WINDOW, {"--text"}); });
}
BENCHMARK(BM_OneLineOfTextInTheBareWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

// The shell beside a floor that shows words too: the bare window with its one line of text.
void BM_StartUpAgainstTheWindowWithOneLineOfText(benchmark::State &state)
{
    compare(
        state, "with_text", [] { return runToFirstLine(MIRVELL_BARE_WINDOW, {"--text"}); }, "shell",
        [] { return runToFirstLine(MIRVELL_SHELL); });
}
BENCHMARK(BM_StartUpAgainstTheWindowWithOneLineOfText)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
