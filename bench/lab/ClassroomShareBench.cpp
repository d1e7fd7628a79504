// The course on a network share (sshfs from a local OpenSSH server, tests/lab): the class
// journal of 40 pupils following their folders, one refresh against listing the same
// folders raw through the same mount (aim: at most twice), and a save of a pupil's
// progress through the share against writing the same bytes raw there (aim: at most 1.5
// times). Each is measured side by side with its floor in one run. Needs root, as the
// tests of the classroom do (the rig makes the class's accounts).

#include "AttemptHeadsFile.h"
#include "AttemptJson.h"
#include "ClassJournal.h"
#include "ClassroomShare.h"
#include "FileSync.h"
#include "LabRig.h"
#include "ModuleFunctions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>

namespace {

// Sets up a class of 40 pupils on a share, then times two operations through the teacher's mount,
// each beside a raw floor measured in the same loop. MountedClass writes the folders, logs and
// pupils' list straight into the server's folder, sets their group, makes the mount the current
// folder and opens the course there, in that order. From then on the relative pupil paths resolve
// on the mount, so the journal, the saves and the raw floors all go through it. Setup and save
// errors gather in one failure text, which each benchmark checks before its loop. The figures that
// matter are the counters, since the benchmark's own time covers both sides of a round.
constexpr int Pupils = 40;
constexpr int AttemptsEach = 20;

// The number is padded to two digits, so pupil 7 gives "Pupils/P07". The path is relative: the
// setup resolves it against the server's folder, later calls against the current folder.
QString pupilFolder(int pupil)
{
    return QStringLiteral("Pupils/P%1").arg(pupil, 2, 10, QLatin1Char('0'));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // A short write counts as failure too, not only a file that cannot be opened.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The README's classroom share with a class of 40, each with saved progress and an answer
// log, mounted on the teacher's computer; the current folder is that mount while it lasts.
class MountedClass {
public:
    // The current folder is remembered first, so the destructor can restore it even when the setup
    // stops early. Each step that fails leaves a text in m_failure and ends the setup.
    MountedClass() : m_before(QDir::currentPath())
    {
        const LabRig &rig = LabRig::shared();
        if (!rig.ready()) {
            m_failure = rig.skipReason().isEmpty() ? rig.failure() : rig.skipReason();
            return;
        }
        m_share = std::make_unique<ClassroomShare>(rig);
        if (!(m_failure = m_share->failure()).isEmpty())
            return;
        const QDir server(m_share->serverFolder());
        QByteArray users;
        for (int pupil = 1; pupil <= Pupils; ++pupil) {
            const QString folder = pupilFolder(pupil);
            // One tab-separated line for each pupil, with the folder in backslash form, such as
            // "Pupils\P07".
            users += QStringLiteral("Ученик %1\tУченик %1\t%2\t0\n").arg(pupil).arg(QString(folder).replace(u'/', u'\\')).toUtf8();
            if (!server.mkpath(folder) || !writeLog(server.filePath(folder))) {
                m_failure = QStringLiteral("cannot lay out ") + server.filePath(folder);
                return;
            }
        }
        if (!writeFile(server.filePath(QStringLiteral("UserList.dat")), users)) {
            m_failure = QStringLiteral("cannot write the pupils' list");
            return;
        }
        // As the recipe leaves what is below Pupils.
        m_failure = m_share->onServer(QStringLiteral("chgrp -R %1 Pupils && chmod -R g+rwX Pupils && "
                                                     "find Pupils -type d -exec chmod g+s {} +")
                                          .arg(rig.pupilsGroup()));
        if (!m_failure.isEmpty())
            return;

        // Must come before the two calls below, which name their files relative to the current
        // folder.
        QDir::setCurrent(m_share->mountedAt(LabRig::Seat::Teacher));
        if (DBInit("InitDB.inr", 1) != 0 || PupilbaseInit("UserList.dat", true) != 0) {
            m_failure = QStringLiteral("the course on the share cannot be opened");
            return;
        }
        m_opened = true;
        // Gives every pupil a progress file with marks 81 to 85, and stops at the first save that
        // fails.
        for (int pupil = 1; pupil <= Pupils && m_failure.isEmpty(); ++pupil)
            saveProgress(pupil, 80);
    }
    ~MountedClass()
    {
        // The course is closed while the mount is still the current folder. Only then is the old
        // folder restored, and m_share is destroyed after this body, once the process no longer
        // stands in the mount.
        if (m_opened) {
            PupilbaseDestroy();
            DBDestroy();
        }
        QDir::setCurrent(m_before);
    }

    const QString &failure() const { return m_failure; }

    // A save through the progress service, as the course makes it when a pupil leaves.
    void saveProgress(int pupil, int mark)
    {
        // The same backslash form as in the pupils' list.
        const QByteArray folder = QString(pupilFolder(pupil)).replace(u'/', u'\\').toLocal8Bit();
        if (ReadReport(folder.constData()) != 0) {
            m_failure = QStringLiteral("cannot read the progress of ") + pupilFolder(pupil);
            return;
        }
        TRecReport record{};
        record.KindRes = KindResPercentPassed;
        record.DateBegin = record.DateEnd = 46000;
        for (int exercise = 1; exercise <= 5; ++exercise) {
            // Five neighbouring marks from one base: a mark of 80 stores 81, 82, 83, 84 and 85.
            record.MarkRes = mark + exercise;
            SetRepExec(1, exercise, record);
        }
        try {
            SaveReport(folder.constData());
        } catch (const std::exception &error) {
            // The exception becomes the failure text, so a save that fails inside a timed loop is
            // reported after the loop.
            m_failure = QStringLiteral("the save failed: ") + QString::fromUtf8(error.what());
        }
    }

    // The floor of a refresh: every pupil's folder listed with the size and time of each file.
    static qint64 listRaw()
    {
        qint64 seen = 0;
        for (int pupil = 1; pupil <= Pupils; ++pupil) {
            // Asking for size and time makes each file's metadata be fetched. The sum has no
            // meaning of its own; it gives the caller a result that depends on every file.
            for (const QFileInfo &file : QDir(pupilFolder(pupil)).entryInfoList(QDir::Files | QDir::Hidden))
                seen += file.size() + file.lastModified().toMSecsSinceEpoch() % 2;
        }
        return seen;
    }

private:
    // Attempts are a minute apart and cycle through exercises 1 to 5. Attempt 7, for example, is
    // at 09:07, on exercise 3, with result 57.
    static bool writeLog(const QString &folder)
    {
        QByteArray log;
        for (int attempt = 0; attempt < AttemptsEach; ++attempt) {
            Attempt made;
            made.time = QDateTime(QDate(2026, 3, 2), QTime(9, 0)).addSecs(60 * attempt);
            made.section = 1;
            made.exercise = 1 + attempt % 5;
            made.kind = 14;
            made.title = QStringLiteral("Упражнение %1").arg(made.exercise);
            made.result = AttemptResult{KindResPercentPassed, 50 + attempt};
            made.items.push_back(AttemptItem{QStringLiteral("Я живу в небольшом городе."), QStringLiteral("I live in a small town"),
                                             {QStringLiteral("I live in a small town.")}, true});
            log += attemptLine(made);
        }
        const QString logFile = QDir(folder).filePath(QStringLiteral("Answers.jsonl"));
        // The heads are written from the same bytes as the log, and only once the log itself is in
        // place.
        return writeFile(logFile, log) && heads_file::write(logFile, log);
    }

    QString m_before;
    std::unique_ptr<ClassroomShare> m_share;
    // Empty means that the class is ready for use.
    QString m_failure;
    bool m_opened = false;
};

// Turns two totals in nanoseconds into mean milliseconds per iteration: 60,000,000 ns over 30
// iterations gives 2 ms. The ratios themselves are set by the callers.
void reportRatio(benchmark::State &state, const char *name, qint64 total, qint64 floor, const char *floorName)
{
    const double n = static_cast<double>(state.iterations());
    state.counters[name] = 1e-6 * static_cast<double>(total) / n;
    state.counters[floorName] = 1e-6 * static_cast<double>(floor) / n;
}

void BM_JournalRefreshOnTheShareAgainstListingTheFoldersRaw(benchmark::State &state)
{
    MountedClass mounted;
    if (!mounted.failure().isEmpty()) {
        state.SkipWithError(qPrintable(mounted.failure()));
        return;
    }
    ClassJournal journal;
    journal.load(PupilbaseGetUserList());
    // The size is compared first, so front() is reached only when the list holds all 40 pupils.
    if (journal.pupils().size() != Pupils || !journal.pupils().front().readable()) {
        state.SkipWithError("the journal did not read the class");
        return;
    }
    qint64 refresh = 0, raw = 0;
    qint64 fastestRefresh = std::numeric_limits<qint64>::max(), fastestRaw = fastestRefresh;
    std::size_t reread = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Nothing changes the folders during the loop, so this sum has to stay zero for the timing
        // to describe an idle refresh.
        reread += journal.refresh().size();
        qint64 round = timer.nsecsElapsed();
        refresh += round;
        fastestRefresh = std::min(fastestRefresh, round);
        timer.restart();
        benchmark::DoNotOptimize(MountedClass::listRaw());
        round = timer.nsecsElapsed();
        raw += round;
        fastestRaw = std::min(fastestRaw, round);
    }
    if (reread != 0)
        state.SkipWithError("a refresh read pupils again though no folder changed");
    reportRatio(state, "refresh_ms", refresh, raw, "raw_listing_ms");
    state.counters["ratio"] = static_cast<double>(refresh) / static_cast<double>(raw);
    // Compares the best round of each side, which a few slow rounds cannot shift as they can the
    // ratio of totals.
    state.counters["fastest_ratio"] = static_cast<double>(fastestRefresh) / static_cast<double>(fastestRaw);
}
BENCHMARK(BM_JournalRefreshOnTheShareAgainstListingTheFoldersRaw)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_SaveOnTheShareAgainstWritingTheSameBytesRaw(benchmark::State &state)
{
    MountedClass mounted;
    if (!mounted.failure().isEmpty()) {
        state.SkipWithError(qPrintable(mounted.failure()));
        return;
    }
    const QString folder = pupilFolder(1);
    qint64 save = 0, raw = 0, synced = 0;
    int round = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // The base runs 1, 2, up to 9, then 0, so consecutive rounds save different marks.
        mounted.saveProgress(1, ++round % 10);
        save += timer.nsecsElapsed();

        // Read back after the save's time is taken and before the timer restarts, so neither side
        // pays for it.
        QFile progress(QDir(folder).filePath(QStringLiteral("Progress.rep")));
        const QByteArray bytes = progress.open(QIODevice::ReadOnly) ? progress.readAll() : QByteArray();
        // The same bytes written plainly beside it, then written and synced to disk.
        QFile plain(QDir(folder).filePath(QStringLiteral("raw.bin")));
        timer.restart();
        if (!plain.open(QIODevice::WriteOnly) || plain.write(bytes) != bytes.size())
            state.SkipWithError("cannot write raw");
        // Closing is inside the timed part because QFile buffers writes and may hand over the last
        // bytes only here.
        plain.close();
        raw += timer.nsecsElapsed();
        timer.restart();
        // Opening for writing truncates the file, so the second write starts from empty like the
        // first.
        if (!plain.open(QIODevice::WriteOnly) || plain.write(bytes) != bytes.size() || !platform::syncFile(plain))
            state.SkipWithError("cannot write and sync raw");
        plain.close();
        synced += timer.nsecsElapsed();
    }
    if (!mounted.failure().isEmpty())
        state.SkipWithError(qPrintable(mounted.failure()));
    reportRatio(state, "save_ms", save, raw, "raw_write_ms");
    state.counters["raw_synced_write_ms"] = 1e-6 * static_cast<double>(synced) / static_cast<double>(state.iterations());
    state.counters["ratio"] = static_cast<double>(save) / static_cast<double>(raw);
    // Sets the save beside a write that also waits for the sync, a heavier floor than the plain
    // one.
    state.counters["ratio_to_synced"] = static_cast<double>(save) / static_cast<double>(synced);
}
BENCHMARK(BM_SaveOnTheShareAgainstWritingTheSameBytesRaw)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
