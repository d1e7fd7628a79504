// Opening an exercise window of the sample course (the first text, and the dictation),
// from the module's call to the window's first paint, beside its floor: reading the
// exercise's text and every sound it names, raw, and opening a QDialog of the same size that
// holds as many plain widgets.

#include "ModuleEntries.h"
#include "NodeVariant.h"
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

// An exercise of the sample course: its node, and where its text lies.
struct SampleExercise {
    const char16_t *title;
    std::uint8_t kind;
    const char *variant;
    const char16_t *folder; // as the course names it
    QString text;           // the text's folder in the demo course, and its name
    QString folderOnDisk;
};

const SampleExercise FamilyText{u"Текст «My Family»: первое знакомство", 2, "", u"Disk1\\Unit1\\Family",
                                QStringLiteral("text.txt"), QStringLiteral("Disk1/Unit1/Family/")};
const SampleExercise Dictation{u"Диктант: мой школьный день", 14, "dictation", u"Disk1\\Unit3\\Dictation",
                               QStringLiteral("dictation.txt"), QStringLiteral("Disk1/Unit3/Dictation/")};

qint64 openExercise(FirstPaint &probe, const SampleExercise &exercise)
{
    TRecNode node;
    std::memset(&node, 0, sizeof node);
    common::setText(node.Title, exercise.title);
    node.KindExec = exercise.kind;
    setNodeVariant(node, exercise.variant);
    common::setText(node.PathExec, exercise.folder);
    common::setText(node.FileName1, QString::fromUtf16(exercise.folder) + u'\\' + exercise.text);
    TRecReport record;
    std::memset(&record, 0, sizeof record);
    const QByteArray folder = QString::fromUtf16(exercise.folder).toLatin1();
    return probe.measure(
        [&] { moduleEntry(exerciseKind(exercise.kind)->module)(0, node, folder.constData(), &record); });
}

QByteArray readRaw(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes the exercise must read at the least: its text, and each sound file that a line
// of the text names in its third column, whole.
qint64 readMaterialRaw(const SampleExercise &exercise)
{
    const QByteArray text = readRaw(exercise.folderOnDisk + exercise.text);
    qint64 bytes = text.size();
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> columns = line.trimmed().split('\t');
        if (!line.startsWith('#') && columns.size() > 2 && !columns[2].isEmpty())
            bytes += readRaw(exercise.folderOnDisk + QString::fromUtf8(columns[2])).size();
    }
    return bytes;
}

qint64 openPlainDialog(FirstPaint &probe, const SampleExercise &exercise, int widgets, qint64 &bytesRead)
{
    return probe.measure([&] {
        bytesRead = readMaterialRaw(exercise);
        QDialog dialog;
        dialog.setFixedSize(800, 600);
        for (int i = 0; i < widgets; ++i) {
            auto *label = new QLabel(QStringLiteral("Фраза %1").arg(i + 1), &dialog);
            label->setGeometry(10 + (i % 6) * 130, 10 + (i / 6) * 24, 120, 22);
        }
        dialog.exec();
    });
}

void measureToFirstPaint(benchmark::State &state, const SampleExercise &exercise, qint64 leastBytes)
{
    FirstPaint probe;
    openExercise(probe, exercise); // the pictures and fonts are loaded once, as in the program
    const int widgets = probe.widgetsOfLastWindow();
    qint64 floor = 0, opened = 0, bytesRead = 0;
    for (auto _ : state) {
        floor += openPlainDialog(probe, exercise, widgets, bytesRead);
        opened += openExercise(probe, exercise);
    }
    if (bytesRead < leastBytes)
        state.SkipWithError("the floor did not read the exercise's sounds");
    const double n = static_cast<double>(state.iterations());
    state.counters["widgets"] = widgets;
    state.counters["floor_bytes"] = static_cast<double>(bytesRead);
    state.counters["floor_ms"] = 1e-6 * static_cast<double>(floor) / n;
    state.counters["exercise_ms"] = 1e-6 * static_cast<double>(opened) / n;
    state.counters["ratio"] = static_cast<double>(opened) / static_cast<double>(floor);
}

void BM_ExerciseWindowToFirstPaint(benchmark::State &state)
{
    measureToFirstPaint(state, FamilyText, 100000);
}
BENCHMARK(BM_ExerciseWindowToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(30);

// The dictation says its first phrase as the window opens; the sound server is not there
// in the benchmark, as in the floor, which plays nothing.
void BM_DictationWindowToFirstPaint(benchmark::State &state)
{
    measureToFirstPaint(state, Dictation, 50000);
}
BENCHMARK(BM_DictationWindowToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(30);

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
