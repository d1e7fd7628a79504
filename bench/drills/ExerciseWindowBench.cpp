// Opening an exercise window of the sample course, from the module's call to the window's
// first paint, beside its floor: reading the exercise's text and every sound it names, raw,
// and opening a QDialog of the same size that holds as many plain widgets.

#include "ModuleFunctions.h"
#include "ShortStringText.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>

namespace {

// The time from `open` to the first paint of the modal window it shows, which is then closed.
class FirstPaint : public QObject {
public:
    qint64 measure(const std::function<void()> &open)
    {
        m_painted = -1;
        qApp->installEventFilter(this);
        m_timer.start();
        open();
        qApp->removeEventFilter(this);
        return m_painted;
    }

    int widgetsOfLastWindow() const { return m_widgets; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_painted < 0 && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            m_painted = m_timer.nsecsElapsed();
            auto *window = static_cast<QDialog *>(watched);
            m_widgets = static_cast<int>(window->findChildren<QWidget *>().size());
            QTimer::singleShot(0, window, &QDialog::reject);
        }
        return false;
    }

private:
    QElapsedTimer m_timer;
    qint64 m_painted = -1;
    int m_widgets = 0;
};

TRecNode familyText()
{
    TRecNode node;
    std::memset(&node, 0, sizeof node);
    common::setText(node.Title, u"Текст «My Family»: первое знакомство");
    node.KindExec = 2;
    common::setText(node.PathExec, u"Disk1\\Unit1\\Family");
    common::setText(node.FileName1, u"Disk1\\Unit1\\Family\\text.txt");
    return node;
}

qint64 openExercise(FirstPaint &probe)
{
    const TRecNode node = familyText();
    TRecReport record;
    std::memset(&record, 0, sizeof record);
    return probe.measure([&] { Drill02Show(0, node, "Disk1\\Unit1\\Family", &record); });
}

const QString FamilyFolder = QStringLiteral("Disk1/Unit1/Family/");

QByteArray readRaw(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes the exercise must read at the least: its text, and each sound file that a line
// of the text names in its third column, whole.
qint64 readMaterialRaw()
{
    const QByteArray text = readRaw(FamilyFolder + QStringLiteral("text.txt"));
    qint64 bytes = text.size();
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> columns = line.trimmed().split('\t');
        if (!line.startsWith('#') && columns.size() > 2 && !columns[2].isEmpty())
            bytes += readRaw(FamilyFolder + QString::fromUtf8(columns[2])).size();
    }
    return bytes;
}

qint64 openPlainDialog(FirstPaint &probe, int widgets, qint64 &bytesRead)
{
    return probe.measure([&] {
        bytesRead = readMaterialRaw();
        QDialog dialog;
        dialog.setFixedSize(800, 600);
        for (int i = 0; i < widgets; ++i) {
            auto *label = new QLabel(QStringLiteral("Фраза %1").arg(i + 1), &dialog);
            label->setGeometry(10 + (i % 6) * 130, 10 + (i / 6) * 24, 120, 22);
        }
        dialog.exec();
    });
}

void BM_ExerciseWindowToFirstPaint(benchmark::State &state)
{
    FirstPaint probe;
    openExercise(probe); // the pictures and fonts are loaded once, as in the program
    const int widgets = probe.widgetsOfLastWindow();
    qint64 floor = 0, exercise = 0, bytesRead = 0;
    for (auto _ : state) {
        floor += openPlainDialog(probe, widgets, bytesRead);
        exercise += openExercise(probe);
    }
    if (bytesRead < 100000)
        state.SkipWithError("the floor did not read the exercise's sounds");
    const double n = static_cast<double>(state.iterations());
    state.counters["widgets"] = widgets;
    state.counters["floor_bytes"] = static_cast<double>(bytesRead);
    state.counters["floor_ms"] = 1e-6 * static_cast<double>(floor) / n;
    state.counters["exercise_ms"] = 1e-6 * static_cast<double>(exercise) / n;
    state.counters["ratio"] = static_cast<double>(exercise) / static_cast<double>(floor);
}
BENCHMARK(BM_ExerciseWindowToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QDir::setCurrent(QStringLiteral(MIRVELL_DEMO_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
