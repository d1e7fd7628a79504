// Opening a section of 200 exercises beside creating and laying out 200 plain push
// buttons; and one turn of the lesson runner on such a section beside the 200 progress
// look-ups its section total must make.

#include "BenchCourse.h"
#include "BtnImgItList.h"
#include "Dlg_OkCancel.h"
#include "F_MainMirvellEng.h"
#include "FakeModules.h"
#include "Pause.h"
#include "ScopedBackend.h"
#include "ShellParts.h"
#include "Sound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollArea>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Exercises = 200;
// The exercise of the runner's turn: kind 12, whose module runs and answers "back to the
// menu", so that the run is one turn. (Exercise 100 is of kind 13, built on an exercise
// never done: no module runs, and the run goes on to a second turn.)
constexpr int TurnExercise = 99;

// The sample pupil with one section of 200 exercises, started in a main window.
struct MenuFixture {
    MenuFixture()
    {
        FakeModules &fakes = FakeModules::instance();
        fakes.reset();
        std::vector<TRecNode> nodes;
        for (int n = 1; n <= Exercises; ++n)
            nodes.push_back(FakeModules::exercise(QStringLiteral("Упражнение номер %1 раздела").arg(n),
                                                  static_cast<std::uint8_t>(1 + n % 22)));
        fakes.addSection(QStringLiteral("Раздел"), nodes);
        fakes.userDialogAnswers.push_back({0, FakeModules::user(QStringLiteral("P"), QStringLiteral("Петя"))});
        fakes.drill = [](const std::string &, TRecNode &, const char *, TRecReport *record) {
            record->KindRes = 4;
            record->MarkRes = 10;
            return 0;
        };
        form = std::make_unique<TFormMain>();
        parts().FormShow();
    }

    FormMainParts parts() { return FormMainParts(*form); }

    BenchCourse course;
    platform::ScopedBackend<std::function<void(const QString &)>> silence{platform::soundBackend(),
                                                                           [](const QString &) {}};
    platform::ScopedBackend<std::function<void(std::chrono::milliseconds)>> noWait{
        platform::pauseBackend(), [](std::chrono::milliseconds) {}};
    std::unique_ptr<TFormMain> form;
};

qint64 plainButtonsInAScrollArea()
{
    QElapsedTimer timer;
    timer.start();
    QScrollArea area;
    auto *surface = new QWidget;
    for (int n = 1; n <= Exercises; ++n) {
        auto *button = new QPushButton(QStringLiteral("Упражнение номер %1 раздела").arg(n), surface);
        button->setGeometry(10, 40 * n - 35, 320, 40);
        button->setVisible(true);
    }
    surface->resize(330, 40 * Exercises + 5);
    area.setWidget(surface);
    return timer.nsecsElapsed();
}

void BM_OpenSectionOf200(benchmark::State &state)
{
    MenuFixture fixture;
    qint64 floor = 0, menu = 0;
    for (auto _ : state) {
        floor += plainButtonsInAScrollArea();
        QElapsedTimer timer;
        timer.start();
        fixture.parts().ItemMainClick(fixture.parts().ItemsMain[0]);
        menu += timer.nsecsElapsed();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // what the event loop does next
    }
    state.counters["push_buttons_ms"] = 1e-6 * static_cast<double>(floor) / static_cast<double>(state.iterations());
    state.counters["section_ms"] = 1e-6 * static_cast<double>(menu) / static_cast<double>(state.iterations());
    state.counters["ratio"] = static_cast<double>(menu) / static_cast<double>(floor);
}
BENCHMARK(BM_OpenSectionOf200)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OneTurnOnASectionOf200(benchmark::State &state)
{
    MenuFixture fixture;
    qint64 floor = 0, turn = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        TRecReport record;
        for (int n = 1; n <= Exercises; ++n)
            GetRepExec(&record, 1, n);
        floor += timer.nsecsElapsed();
        FakeModules::instance().calls.clear();

        timer.restart();
        fixture.form->ExecuteLesson(1, TurnExercise);
        turn += timer.nsecsElapsed();
        FakeModules::instance().calls.clear();
    }
    state.counters["lookups_us"] = 1e-3 * static_cast<double>(floor) / static_cast<double>(state.iterations());
    state.counters["turn_us"] = 1e-3 * static_cast<double>(turn) / static_cast<double>(state.iterations());
    state.counters["ratio"] = static_cast<double>(turn) / static_cast<double>(floor);
}
BENCHMARK(BM_OneTurnOnASectionOf200)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const TDlgOkCancel dialog; // the program's prompt dialog
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
