// Opening the class journal of 40 pupils, a section of 30 exercises and 20 attempts of
// each exercise per pupil, against its floor: reading the same pupils' progress files and
// answer logs raw. The journal reads through the real course database, user list and
// progress service, as the teacher's program does. Aim: at most twice the floor.

#include "AttemptHeadsFile.h"
#include "AttemptJson.h"
#include "ClassJournal.h"
#include "JournalWindow.h"
#include "ModuleFunctions.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace {

constexpr int Pupils = 40;
constexpr int Exercises = 30;
constexpr int AttemptsEach = 20;
constexpr int ItemsEach = 6;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QString pupilFolder(int pupil)
{
    return QStringLiteral("Pupils/%1").arg(pupil, 2, 10, QLatin1Char('0'));
}

// A course folder, the current folder while it exists, with the course, the pupil list,
// and every pupil's saved progress and answer log.
class ScratchClass {
public:
    ScratchClass() : m_before(QDir::currentPath())
    {
        QDir::setCurrent(m_folder.path());
        QByteArray course = R"({"sections":[{"title":"Раздел 1","exercises":[)";
        for (int exercise = 1; exercise <= Exercises; ++exercise) {
            course += QStringLiteral(R"(%1{"title":"Упражнение %2","kind":14,"disk":1,"folder":"\\E%2","files":["a.txt","b.txt"]})")
                          .arg(exercise > 1 ? QStringLiteral(",") : QString())
                          .arg(exercise)
                          .toUtf8();
        }
        writeFile(QStringLiteral("InitDB.inr"), course + "]}]}\n");
        QByteArray users;
        for (int pupil = 1; pupil <= Pupils; ++pupil) {
            const QString folder = pupilFolder(pupil);
            users += QStringLiteral("Ученик %1\tУченик %1\t%2\t0\n").arg(pupil).arg(QString(folder).replace(u'/', u'\\')).toUtf8();
            QDir().mkpath(folder);
            writePupil(folder);
        }
        writeFile(QStringLiteral("UserList.dat"), users);
        if (DBInit("InitDB.inr", 1) != 0 || PupilbaseInit("UserList.dat", true) != 0)
            qFatal("the scratch course cannot be opened");
    }
    ~ScratchClass()
    {
        PupilbaseDestroy();
        DBDestroy();
        QDir::setCurrent(m_before);
    }

    // The floor: every byte of every pupil's progress file and answer log.
    static qint64 readRaw()
    {
        qint64 bytes = 0;
        for (int pupil = 1; pupil <= Pupils; ++pupil) {
            for (const char *name : {"Progress.rep", "Answers.jsonl"}) {
                QFile file(QDir(pupilFolder(pupil)).filePath(QLatin1String(name)));
                if (file.open(QIODevice::ReadOnly))
                    bytes += file.readAll().size();
            }
        }
        return bytes;
    }

private:
    static void writePupil(const QString &folder)
    {
        const QByteArray path = folder.toLocal8Bit();
        ReadReport(path.constData());
        TRecReport record;
        std::memset(&record, 0, sizeof record);
        QByteArray log;
        for (int exercise = 1; exercise <= Exercises; ++exercise) {
            record.KindRes = KindResPercentPassed;
            record.MarkRes = 80 + exercise % 20;
            record.DateBegin = 46000;
            SetRepExec(1, exercise, record);
            for (int attempt = 0; attempt < AttemptsEach; ++attempt) {
                Attempt made;
                made.time = QDateTime(QDate(2026, 3, 2), QTime(9, 0)).addSecs(60 * (attempt * Exercises + exercise));
                made.section = 1;
                made.exercise = exercise;
                made.kind = 14;
                made.title = QStringLiteral("Упражнение %1").arg(exercise);
                made.result = AttemptResult{KindResPercentPassed, 50 + attempt};
                for (int item = 1; item <= ItemsEach; ++item)
                    made.items.push_back(AttemptItem{QStringLiteral("Я живу в небольшом городе %1.").arg(item),
                                                     QStringLiteral("I live in a small town %1").arg(item),
                                                     {QStringLiteral("I live in a small town %1.").arg(item),
                                                      QStringLiteral("I live in a little town %1.").arg(item)},
                                                     item % 3 != 0});
                log += attemptLine(made);
            }
        }
        SaveReport(path.constData());
        // As the exercise modules leave a log: with its heads file beside it.
        const QString logFile = QDir(folder).filePath(QStringLiteral("Answers.jsonl"));
        writeFile(logFile, log);
        if (!heads_file::write(logFile, log))
            qFatal("cannot write the heads file of %s", qPrintable(logFile));
    }

    QTemporaryDir m_folder;
    QString m_before;
};

// Opening: the course and every pupil read, the first section's grid laid out and every
// cell's text made, as the first painting of the grid needs it. Closing is not timed.
int openJournal(JournalWindow &journal)
{
    journal.load();
    const QAbstractItemModel *grid = journal.grid()->model();
    int cells = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column)
            cells += grid->index(row, column).data().toString().isEmpty() ? 0 : 1;
    }
    return cells;
}

void BM_JournalOpensAgainstReadingItsFilesRaw(benchmark::State &state)
{
    const ScratchClass scratch;
    qint64 journal = 0, raw = 0, data = 0;
    // Each side's fastest round as well: on a shared machine other work lengthens some
    // rounds of either side, the fastest ones least.
    qint64 fastestJournal = std::numeric_limits<qint64>::max(), fastestRaw = fastestJournal;
    int cells = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        {
            auto window = std::make_unique<JournalWindow>();
            cells = openJournal(*window);
            const qint64 round = timer.nsecsElapsed();
            journal += round;
            fastestJournal = std::min(fastestJournal, round);
        }
        // The part of it that reads the files, without the window.
        timer.restart();
        ClassJournal alone;
        alone.load(PupilbaseGetUserList());
        data += timer.nsecsElapsed();
        timer.restart();
        benchmark::DoNotOptimize(ScratchClass::readRaw());
        const qint64 round = timer.nsecsElapsed();
        raw += round;
        fastestRaw = std::min(fastestRaw, round);
    }
    if (cells == 0)
        state.SkipWithError("the journal showed nothing");
    const double n = static_cast<double>(state.iterations());
    state.counters["journal_ms"] = 1e-6 * static_cast<double>(journal) / n;
    state.counters["reading_ms"] = 1e-6 * static_cast<double>(data) / n;
    state.counters["raw_read_ms"] = 1e-6 * static_cast<double>(raw) / n;
    state.counters["ratio"] = static_cast<double>(journal) / static_cast<double>(raw);
    state.counters["fastest_ratio"] = static_cast<double>(fastestJournal) / static_cast<double>(fastestRaw);
}
BENCHMARK(BM_JournalOpensAgainstReadingItsFilesRaw)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
