// The progress report between real processes: two workstations saving one pupil's
// report, and a workstation killed at any moment of its saves. Each workstation is the
// helper program report_worker, running the real library.

#include "FileLock.h"
#include "ModuleFunctions.h"
#include "ProgressPatterns.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <random>

namespace {

using namespace std::chrono_literals;

// One workstation answering commands (see ReportWorker.cpp).
class Workstation {
public:
    explicit Workstation(const QString &folder)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(REPORT_WORKER), {folder});
    }
    ~Workstation()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.write("quit\n");
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // The answer to one command line.
    QString command(const QString &line)
    {
        m_process.write((line + u'\n').toUtf8());
        const QDeadlineTimer deadline(20s);
        while (!m_process.canReadLine()) {
            if (deadline.hasExpired() || !m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
                return QStringLiteral("no answer to ") + line;
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    QString store(NodeKey node, int seed, int day)
    {
        return command(QStringLiteral("store %1 %2 %3 %4").arg(node.first).arg(node.second).arg(seed).arg(day));
    }

private:
    QProcess m_process;
};

class ReportProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        pupil = QDir(folder.path()).filePath(QStringLiteral("pupil"));
        ASSERT_TRUE(QDir().mkpath(pupil));
        qputenv("XDG_STATE_HOME", QDir(folder.path()).filePath(QStringLiteral("state")).toUtf8());
    }
    void TearDown() override
    {
        ::testing::internal::CaptureStderr();
        ReadReport("");
        ::testing::internal::GetCapturedStderr();
        qunsetenv("XDG_STATE_HOME");
    }

    QString reportFile() const { return QDir(pupil).filePath(QLatin1String(ProgressFileName)); }

    void writeReport(const ProgressRecords &records) const
    {
        QFile file(reportFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray bytes = progressFileBytes(records);
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    common::Expected<ProgressRecords> savedReport() const
    {
        QFile file(reportFile());
        if (!file.open(QIODevice::ReadOnly))
            return common::Expected<ProgressRecords>::failure(QStringLiteral("no report"));
        return readProgressFile(file.readAll());
    }

    QTemporaryDir folder;
    QString pupil;
};

// Empty when `saved` holds exactly `expected`, otherwise what differs.
std::string differences(const ProgressRecords &saved, const ProgressRecords &expected)
{
    QString text;
    for (const auto &[node, record] : expected) {
        const auto it = saved.find(node);
        if (it == saved.end() || !sameRecord(it->second, record))
            text += QStringLiteral(" (%1, %2) %3;").arg(node.first).arg(node.second).arg(it == saved.end() ? "missing" : "differs");
    }
    if (saved.size() != expected.size())
        text += QStringLiteral(" %1 records instead of %2").arg(saved.size()).arg(expected.size());
    return text.toStdString();
}

// Two workstations read the same report, each stores, both save: nothing either stored
// is lost, and where both stored one exercise the later day wins, on the same day the
// later save.
TEST_F(ReportProcessTest, TwoWorkstationsSavingOnePupilKeepEachOthersResults)
{
    constexpr NodeKey exerciseA{1, 1}, exerciseB{2, 3}, shared{1, 2};
    constexpr int SeedA = 501, SeedB = 502;
    struct Case {
        const char *what;
        bool bothStoreShared;
        int dayA, dayB;
        bool aSavesFirst;
        int sharedWinner; // seed of the shared exercise's record after both saves
    };
    const Case cases[] = {
        {"different exercises, A saves first", false, 45000, 45000, true, 0},
        {"different exercises, B saves first", false, 45000, 45000, false, 0},
        {"one exercise on one day, A saves first", true, 45000, 45000, true, SeedB},
        {"one exercise on one day, B saves first", true, 45000, 45000, false, SeedA},
        {"one exercise, A a day later, A saves first", true, 45001, 45000, true, SeedA},
        {"one exercise, A a day later, B saves first", true, 45001, 45000, false, SeedA},
    };
    const ProgressRecords before = patternedReport(30, 5);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeReport(before);
        Workstation a(pupil), b(pupil);
        ASSERT_EQ(a.command(QStringLiteral("read")), QStringLiteral("ok"));
        ASSERT_EQ(b.command(QStringLiteral("read")), QStringLiteral("ok"));
        ASSERT_EQ(a.store(exerciseA, SeedA, c.dayA), QStringLiteral("ok"));
        ASSERT_EQ(b.store(exerciseB, SeedB, c.dayB), QStringLiteral("ok"));
        if (c.bothStoreShared) {
            ASSERT_EQ(a.store(shared, SeedA, c.dayA), QStringLiteral("ok"));
            ASSERT_EQ(b.store(shared, SeedB, c.dayB), QStringLiteral("ok"));
        }
        Workstation &first = c.aSavesFirst ? a : b;
        Workstation &second = c.aSavesFirst ? b : a;
        ASSERT_EQ(first.command(QStringLiteral("save")), QStringLiteral("ok"));
        ASSERT_EQ(second.command(QStringLiteral("save")), QStringLiteral("ok"));

        ProgressRecords expected = before;
        expected[exerciseA] = patternedRecord(SeedA, c.dayA);
        expected[exerciseB] = patternedRecord(SeedB, c.dayB);
        if (c.bothStoreShared)
            expected[shared] = c.sharedWinner == SeedA ? patternedRecord(SeedA, c.dayA) : patternedRecord(SeedB, c.dayB);
        const auto saved = savedReport();
        ASSERT_TRUE(saved) << qPrintable(saved.error());
        EXPECT_EQ(differences(saved.value(), expected), "");
    }
}

// The report that a workstation's store loop leaves after `step` (-1: before the first).
ProgressRecords reportAfterStep(const ProgressRecords &before, int step)
{
    ProgressRecords records = before;
    for (int s = 0; s <= step; ++s)
        records.insert_or_assign(loopNode(s), loopRecord(s));
    return records;
}

// A workstation that stores and saves in a loop is killed at random moments, in the
// middle of a save as often as not: every time the report loads and is the previous or
// the new save, and the lock the killed one held is taken over at once.
TEST_F(ReportProcessTest, AWorkstationKilledAtAnyMomentLeavesTheLastSaveOrTheOneBefore)
{
    constexpr int Kills = 200;
    const ProgressRecords before = patternedReport(300, 10);
    writeReport(before);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const QString lockFile = QDir(pupil).filePath(QStringLiteral("Progress.lock"));

    int onDisk = -1; // the last step whose save is in the file
    int killsWithLockHeld = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess worker;
        worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker.start(QStringLiteral(REPORT_WORKER), {pupil, QStringLiteral("loop"), QString::number(onDisk + 1)});
        ASSERT_TRUE(worker.waitForStarted(10000));
        // Mostly in the loop, after its first save; now and then while it starts and reads.
        if (random() % 8 != 0) {
            ASSERT_TRUE(worker.waitForReadyRead(20000)) << "no save after " << kill << " kills";
        }
        QThread::usleep(std::uniform_int_distribution<unsigned long>(0, 20000)(random));
        ::kill(static_cast<pid_t>(worker.processId()), SIGKILL);
        ASSERT_TRUE(worker.waitForFinished(10000));

        int confirmed = onDisk;
        while (worker.canReadLine()) {
            const QString line = QString::fromUtf8(worker.readLine()).trimmed();
            ASSERT_TRUE(line.startsWith(QStringLiteral("saved "))) << qPrintable(line);
            confirmed = line.mid(6).toInt();
        }
        if (QFile::exists(lockFile))
            ++killsWithLockHeld;

        const auto saved = savedReport();
        ASSERT_TRUE(saved) << "after " << kill << " kills: " << qPrintable(saved.error());
        if (differences(saved.value(), reportAfterStep(before, confirmed)).empty()) {
            onDisk = confirmed;
        } else {
            ASSERT_EQ(differences(saved.value(), reportAfterStep(before, confirmed + 1)), "")
                << "after " << kill << " kills the report is neither step " << confirmed << " nor the next";
            onDisk = confirmed + 1;
        }
        // The killed holder was of this computer: its lock is free at once.
        FileLock lock(lockFile);
        ASSERT_TRUE(lock.lock(1s)) << "after " << kill << " kills: " << qPrintable(lock.error());
    }
    std::printf("%d kills in %.1f s, %d of them while the lock was held; %d steps saved\n", Kills,
                elapsed.elapsed() / 1000.0, killsWithLockHeld, onDisk + 1);
    EXPECT_GT(killsWithLockHeld, 0) << "no kill came during a save";
    EXPECT_FALSE(QFile::exists(lockFile));
    EXPECT_TRUE(QDir(pupil).entryList({QStringLiteral("Progress.damaged-*")}, QDir::Files).isEmpty());

    ::testing::internal::CaptureStderr();
    ASSERT_EQ(ReadReport(pupil.toLocal8Bit().constData()), 0) << ::testing::internal::GetCapturedStderr();
    ::testing::internal::GetCapturedStderr();
    const NodeKey last = loopNode(onDisk);
    TRecReport record;
    GetRepExec(&record, last.first, last.second);
    EXPECT_TRUE(sameRecord(record, loopRecord(onDisk)));
}

} // namespace
