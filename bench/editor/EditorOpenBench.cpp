// The course editor opening a course of 100 sections of 20 exercises each, against its floor:
// reading every file of the course folder raw. Opening reads the course file and the disk
// description and shows the window with the course's tree and the first section; the check of
// the whole course (every material file, every sound and picture it names) runs meanwhile on
// a thread of its own, and its findings are listed once it is done, the second figure. Aim:
// at most twice the floor.

#include "CourseEditorWindow.h"
#include "EditedCourse.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int Sections = 100;
constexpr int ExercisesEach = 20;
constexpr int LinesEach = 8;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A WAV of a twentieth of a second of silence: 16-bit mono at 16 kHz.
QByteArray shortSound()
{
    const quint32 samples = 800;
    QByteArray wav("RIFF");
    const auto number = [&](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    number(36 + samples * 2, 4);
    wav += "WAVEfmt ";
    number(16, 4);
    number(1, 2);
    number(1, 2);
    number(16000, 4);
    number(32000, 4);
    number(2, 2);
    number(16, 2);
    wav += "data";
    number(samples * 2, 4);
    wav += QByteArray(static_cast<qsizetype>(samples * 2), '\0');
    return wav;
}

// A course folder of four kinds of exercise in turn, each in a folder of its own with its
// material and a sound for every line: a text, a vocabulary, a translation with its key,
// questions with their options.
class ScratchCourse {
public:
    ScratchCourse()
    {
        const QDir root(m_folder.path());
        writeFile(root.filePath(QStringLiteral("inidisk.ind")), "1\r\nDisk1\r\n\\disk1.id\r\n4\r\n0\r\n");
        writeFile(root.filePath(QStringLiteral("Disk1/disk1.id")), "disk");
        writeFile(root.filePath(QStringLiteral("UserList.dat")), "Ученик\tУченик\tPupils\\One\t0\n");
        QDir(root).mkpath(QStringLiteral("Pupils/One"));
        writeFile(root.filePath(QStringLiteral("ScreenSetings.inr")), QByteArray(1, '\1'));
        const QByteArray sound = shortSound();
        QByteArray course = "{\n  \"sections\": [\n";
        for (int s = 1; s <= Sections; ++s) {
            course += QStringLiteral("    {\"title\": \"Раздел %1\", \"exercises\": [\n").arg(s).toUtf8();
            for (int e = 1; e <= ExercisesEach; ++e) {
                const int kind = std::array{2, 6, 14, 18}[static_cast<std::size_t>(e % 4)];
                const QString folder = QStringLiteral("Disk1/Unit%1/E%2").arg(s).arg(e);
                QStringList files;
                QByteArray first, second;
                for (int line = 1; line <= LinesEach; ++line) {
                    const QByteArray n = QByteArray::number(line);
                    switch (kind) {
                    case 2:
                        first += "My sister is " + n + " years old.\tМоей сестре " + n + " лет.\ts" + n + ".wav\n";
                        writeFile(root.filePath(folder + QStringLiteral("/s%1.wav").arg(line)), sound);
                        break;
                    case 6:
                        first += "word" + n + "\twɜːd\tслово " + n + "\tw" + n + ".wav\n";
                        writeFile(root.filePath(folder + QStringLiteral("/w%1.wav").arg(line)), sound);
                        break;
                    case 14:
                        first += "Мне " + n + " лет.\tage\n";
                        second += "I am " + n + " (years old).\tI'm " + n + ".\n";
                        break;
                    default:
                        first += "?\tHow old is Tom?\n+\t" + n + "\n-\t" + QByteArray::number(line + 1) + "\n";
                        break;
                    }
                }
                writeFile(root.filePath(folder + QStringLiteral("/a.txt")), first);
                files << QStringLiteral("\"a.txt\"");
                if (!second.isEmpty()) {
                    writeFile(root.filePath(folder + QStringLiteral("/b.txt")), second);
                    files << QStringLiteral("\"b.txt\"");
                }
                course += QStringLiteral("      {\"title\": \"Упражнение %1.%2\", \"kind\": %3, \"disk\": 1, "
                                         "\"folder\": \"\\\\Unit%1\\\\E%2\", \"files\": [%4]}%5\n")
                              .arg(s)
                              .arg(e)
                              .arg(kind)
                              .arg(files.join(QStringLiteral(", ")), e < ExercisesEach ? QStringLiteral(",") : QString())
                              .toUtf8();
            }
            course += s < Sections ? "    ]},\n" : "    ]}\n";
        }
        writeFile(root.filePath(QStringLiteral("InitDB.inr")), course + "  ]\n}\n");
        for (const int kind : {0, 2, 6, 14, 18}) {
            QImage picture(32, 32, QImage::Format_RGB32);
            picture.fill(Qt::white);
            QDir(root).mkpath(QStringLiteral("BitMap"));
            picture.save(root.filePath(QStringLiteral("BitMap/%1.bmp").arg(kind, 2, 10, QLatin1Char('0'))), "BMP");
        }
    }

    const QString path() const { return m_folder.path(); }

    // The floor: every byte of every file of the course folder.
    qint64 readRaw() const
    {
        qint64 bytes = 0;
        QDirIterator files(m_folder.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll().size();
        }
        return bytes;
    }

private:
    QTemporaryDir m_folder;
};

void BM_EditorOpensAgainstReadingTheCourseRaw(benchmark::State &state)
{
    const ScratchCourse course;
    const QString before = QDir::currentPath();
    qint64 editor = 0, raw = 0, checked = 0;
    qint64 fastestEditor = std::numeric_limits<qint64>::max(), fastestRaw = fastestEditor;
    qint64 bytes = 0;
    int faults = -1;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        {
            auto opened = EditedCourse::open(course.path());
            if (!opened)
                qFatal("%s", qPrintable(opened.error()));
            CourseEditorWindow window(std::move(opened).value());
            window.show();
            QApplication::processEvents();
            const qint64 round = timer.nsecsElapsed();
            editor += round;
            fastestEditor = std::min(fastestEditor, round);
            while (window.isChecking())
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            checked += timer.nsecsElapsed();
            // The list holds one line when the check found nothing.
            faults = window.faultList()->count() == 1 ? 0 : window.faultList()->count();
        }
        QDir::setCurrent(before);
        timer.restart();
        bytes = course.readRaw();
        benchmark::DoNotOptimize(bytes);
        const qint64 round = timer.nsecsElapsed();
        raw += round;
        fastestRaw = std::min(fastestRaw, round);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["editor_ms"] = 1e-6 * static_cast<double>(editor) / n;
    state.counters["raw_read_ms"] = 1e-6 * static_cast<double>(raw) / n;
    state.counters["checked_ms"] = 1e-6 * static_cast<double>(checked) / n;
    state.counters["checked_ratio"] = static_cast<double>(checked) / static_cast<double>(raw);
    state.counters["bytes"] = static_cast<double>(bytes);
    if (faults != 0)
        state.SkipWithError("the scratch course has faults");
    state.counters["ratio"] = static_cast<double>(editor) / static_cast<double>(raw);
    state.counters["fastest_ratio"] = static_cast<double>(fastestEditor) / static_cast<double>(fastestRaw);
}
BENCHMARK(BM_EditorOpensAgainstReadingTheCourseRaw)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
