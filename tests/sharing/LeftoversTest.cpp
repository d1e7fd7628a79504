// What a killed process leaves in a pupil's folder: the next save there takes in what was
// written whole and removes the rest once it is older than the stale-lock time, another
// workstation goes on saving within that time, and `check` lists what remains.

#include "AnotherComputer.h"

#include "FileLock.h"
#include "LeftoverCheck.h"
#include "LeftoverFiles.h"
#include "ProgressPatterns.h"
#include "ProgressStore.h"
#include "PupilRecording.h"
#include "ReportFile.h"
#include "SoundRecorder.h"
#include "WavWriter.h"

#include "TemporaryCourse.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <random>

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

class LeftoversTest : public ::testing::Test {
protected:
    LeftoversTest()
    {
        course.makeFolder(QStringLiteral("Pupils/Ivanov"));
        qputenv("XDG_STATE_HOME", course.filePath(QStringLiteral("state")).toUtf8());
    }
    ~LeftoversTest() override { qunsetenv("XDG_STATE_HOME"); }

    QString pupil() const { return course.filePath(QStringLiteral("Pupils/Ivanov")); }
    QStringList filesOfPupil() const { return QDir(pupil()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // A file of the pupil's folder, last changed `age` ago.
    void plant(const QString &name, const QByteArray &bytes, std::chrono::seconds age) const
    {
        QFile file(QDir(pupil()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-age.count()), QFileDevice::FileModificationTime));
    }

    std::vector<CourseFault> checked() const
    {
        std::vector<CourseFault> faults;
        checkLeftovers(faults);
        return faults;
    }

    TemporaryCourse course;
};

QStringList namesIn(const std::vector<CourseFault> &faults)
{
    QStringList names;
    for (const CourseFault &fault : faults)
        names.push_back(QFileInfo(fault.file).fileName());
    names.sort();
    return names;
}

// Every kind of leftover a save can leave, and what the next save makes of it.
TEST_F(LeftoversTest, TheNextSaveTakesInAWholeReportAndRemovesWhatWasLeftHalfDone)
{
    const QByteArray before = progressFileBytes(patternedReport(3));
    ProgressRecords killedSave = patternedReport(3);
    killedSave[{9, 1}] = patternedRecord(91); // the killed session's result
    const QByteArray whole = progressFileBytes(killedSave);
    struct Case {
        const char *name;
        QByteArray bytes;
        std::chrono::seconds age;
        bool listedByCheck, leftBySave;
    };
    const Case cases[] = {
        {"Progress.rep.Kd83jA", whole, 20s, true, false},             // whole, newer than the report: it is the report
        {"Progress.rep.Uw2kQ0", whole.left(700), 20s, true, false},   // cut off: removed
        {"Progress.bak.new", before, 20s, true, false},               // the old report's second name
        {"S1_3.wav.Pq7Lm2", QByteArray(300, 'w'), 20s, true, false},  // a recording's new file
        {"Progress.lock.Zt5Rb1", "1\nx\ny\n", 20s, true, false},     // a staged lock file
        {"Progress.rep.Fr3sh1", whole.left(900), 0s, false, true},    // a save at work right now
        {"story.txt.backup", "the author's", 20s, false, true},      // not the programs' file
    };
    plant(QStringLiteral("Progress.rep"), before, 60s);
    for (const Case &c : cases)
        plant(QString::fromLatin1(c.name), c.bytes, c.age);

    QStringList listed, left{QStringLiteral("Progress.bak"), QStringLiteral("Progress.rep"),
                             QStringLiteral("Progress-recovery.txt")};
    for (const Case &c : cases) {
        if (c.listedByCheck)
            listed.push_back(QString::fromLatin1(c.name));
        if (c.leftBySave)
            left.push_back(QString::fromLatin1(c.name));
    }
    listed.sort();
    left.sort();
    EXPECT_EQ(namesIn(checked()).join(u' '), listed.join(u' '));
    for (const CourseFault &fault : checked())
        EXPECT_NE(fault.what.indexOf(QStringLiteral("следующ"), 0, Qt::CaseInsensitive), -1) << qPrintable(fault.what);

    ProgressStore session;
    ASSERT_EQ(session.read(pupil()), ProgressStore::ReadResult::Loaded);
    session.setRecord({10, 1}, patternedRecord(101));
    ::testing::internal::CaptureStderr();
    session.save(pupil());
    ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(filesOfPupil().join(u' '), left.join(u' '));
    ProgressStore next;
    ASSERT_EQ(next.read(pupil()), ProgressStore::ReadResult::Loaded);
    EXPECT_TRUE(sameRecord(next.record({9, 1}), patternedRecord(91))) << "the killed session's result";
    EXPECT_TRUE(sameRecord(next.record({10, 1}), patternedRecord(101)));
    EXPECT_TRUE(sameRecord(next.record({1, 1}), killedSave.at({1, 1})));
    EXPECT_NE(course.readFile(QStringLiteral("Pupils/Ivanov/Progress-recovery.txt")).indexOf("Progress.rep.Kd83jA"), -1);
    EXPECT_TRUE(checked().empty());
}

// A workstation killed during its saves: the other one saves within the stale-lock time,
// nothing saved is lost, and what the killed one left goes with the next save after it.
TEST_F(LeftoversTest, AWorkstationKilledDuringASaveCostsTheOtherAtMostTheStaleTime)
{
    AnotherComputer workstation(QStringLiteral("ws-killed"));
    struct Case {
        const char *what;
        bool onAnotherComputer;
        milliseconds atMost; // the other workstation's wait for its save
    };
    const Case cases[] = {
        {"a workstation that is this computer", false, 1s},
        {"another computer", true, FileLock::UsualWait + 1s},
    };
    std::mt19937 random(std::random_device{}());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.onAnotherComputer && !workstation.problem().isEmpty()) {
            std::printf("skipped the workstation on another computer: %s\n", qPrintable(workstation.problem()));
            continue;
        }
        QDir(pupil()).removeRecursively();
        course.makeFolder(QStringLiteral("Pupils/Ivanov"));
        QProcess worker;
        worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QStringList arguments{pupil(), QStringLiteral("loop"), QStringLiteral("0")};
        if (c.onAnotherComputer)
            worker.start(workstation.program(), workstation.arguments(QStringLiteral(MIRVELL_REPORT_WORKER), arguments));
        else
            worker.start(QStringLiteral(MIRVELL_REPORT_WORKER), arguments);
        ASSERT_TRUE(worker.waitForReadyRead(20000));
        QThread::usleep(std::uniform_int_distribution<unsigned long>(0, 30000)(random));
        ::kill(static_cast<pid_t>(worker.processId()), SIGKILL);
        ASSERT_TRUE(worker.waitForFinished(10000));
        QThread::msleep(50); // the workstation's program itself ends as its starter does
        int confirmed = -1;
        while (worker.canReadLine()) {
            const QString line = QString::fromUtf8(worker.readLine()).trimmed();
            ASSERT_TRUE(line.startsWith(QStringLiteral("saved "))) << qPrintable(line);
            confirmed = line.mid(6).toInt();
        }
        ASSERT_GE(confirmed, 0);
        std::printf("killed after step %d, %s\n", confirmed,
                    QFile::exists(QDir(pupil()).filePath(QStringLiteral("Progress.lock"))) ? "holding the lock" : "between saves");

        QElapsedTimer waited;
        waited.start();
        ProgressStore other;
        ASSERT_EQ(other.read(pupil()), ProgressStore::ReadResult::Loaded);
        other.setRecord({200, 1}, patternedRecord(2001));
        ::testing::internal::CaptureStderr();
        EXPECT_NO_THROW(other.save(pupil()));
        ::testing::internal::GetCapturedStderr();
        EXPECT_LE(milliseconds(waited.elapsed()), c.atMost);

        ProgressStore check;
        ASSERT_EQ(check.read(pupil()), ProgressStore::ReadResult::Loaded);
        const NodeKey last = loopNode(confirmed);
        EXPECT_TRUE(sameRecord(check.record(last), loopRecord(confirmed))) << "the last save the killed one confirmed";
        EXPECT_TRUE(sameRecord(check.record({200, 1}), patternedRecord(2001)));

        // Once older than the stale time, its leftovers go with the next save.
        QThread::msleep(static_cast<unsigned long>((FileLock::StaleAfter + 500ms).count()));
        ::testing::internal::CaptureStderr();
        check.setRecord({200, 2}, patternedRecord(2002));
        EXPECT_NO_THROW(check.save(pupil()));
        ::testing::internal::GetCapturedStderr();
        const QStringList expected{QStringLiteral("Progress.bak"), QStringLiteral("Progress.rep")};
        QStringList present = filesOfPupil();
        present.removeAll(QStringLiteral("Progress-recovery.txt")); // when a whole new report of the killed save was taken
        EXPECT_EQ(present.join(u' '), expected.join(u' '));
    }
}

// A workstation killed while it keeps a take: the other keeps its own take at once, the
// killed one's take goes into the recording with the next take after the stale time when
// it was written whole, and nothing else remains.
TEST_F(LeftoversTest, ATakeOfAKilledSessionIsKeptWhenWholeAndItsLeftoversGo)
{
    AnotherComputer workstation(QStringLiteral("ws-killed"));
    const QString recordingFile = QStringLiteral("Pupils\\Ivanov\\S1_3.wav");
    const auto keep = [](PupilRecording &recording, int phrase) {
        auto take = recording.beginTake(phrase);
        ASSERT_TRUE(take.ok()) << qPrintable(take.error());
        const QString takeFile = take.value()->hostPath();
        const std::vector<std::int16_t> voice(8000, static_cast<std::int16_t>(phrase * 1000));
        ASSERT_TRUE(take.value()->append(voice.data(), 8000).ok());
        ASSERT_TRUE(take.value()->commit().ok());
        const auto kept = recording.keepTake(phrase, takeFile);
        ASSERT_TRUE(kept.ok()) << qPrintable(kept.error());
    };
    std::mt19937 random(std::random_device{}());
    for (const bool onAnotherComputer : {false, true}) {
        SCOPED_TRACE(onAnotherComputer ? "another computer" : "this computer");
        if (onAnotherComputer && !workstation.problem().isEmpty()) {
            std::printf("skipped the session on another computer: %s\n", qPrintable(workstation.problem()));
            continue;
        }
        QDir(pupil()).removeRecursively();
        course.makeFolder(QStringLiteral("Pupils/Ivanov"));
        const QStringList arguments{QDir(pupil()).filePath(QStringLiteral("S1_3.wav")), QStringLiteral("2"),
                                    QStringLiteral("1000")};
        QProcess keeper;
        keeper.setProcessChannelMode(QProcess::ForwardedChannels);
        if (onAnotherComputer)
            keeper.start(workstation.program(), workstation.arguments(QStringLiteral(MIRVELL_TAKE_KEEPER), arguments));
        else
            keeper.start(QStringLiteral(MIRVELL_TAKE_KEEPER), arguments);
        ASSERT_TRUE(keeper.waitForStarted(10000));
        // Until a take is being kept, then a moment of it.
        const QDeadlineTimer firstTake(20s);
        while (!firstTake.hasExpired() && QDir(pupil()).entryList({QStringLiteral("S1_3.wav.take*")}, QDir::Files).isEmpty())
            QThread::usleep(200);
        QThread::usleep(std::uniform_int_distribution<unsigned long>(0, 3000)(random));
        ::kill(static_cast<pid_t>(keeper.processId()), SIGKILL);
        ASSERT_TRUE(keeper.waitForFinished(10000));
        QThread::msleep(50);
        const QStringList wholeTakesLeft = QDir(pupil()).entryList({QStringLiteral("S1_3.wav.take2-*")}, QDir::Files);
        bool aWholeTakeWaits = false;
        for (const QString &name : wholeTakesLeft)
            aWholeTakeWaits = aWholeTakeWaits || platform::leftoverByName(name)->kind == platform::LeftoverFile::Kind::WaitingTake;
        std::printf("killed with %s\n", qPrintable(filesOfPupil().join(u' ')));

        QElapsedTimer waited;
        waited.start();
        PupilRecording other(recordingFile);
        keep(other, 3);
        EXPECT_LE(milliseconds(waited.elapsed()), FileLock::UsualWait + 1s);

        QThread::msleep(static_cast<unsigned long>((FileLock::StaleAfter + 500ms).count()));
        ::testing::internal::CaptureStderr();
        keep(other, 4);
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(filesOfPupil().join(u' '), QStringLiteral("S1_3.wav"));
        PupilRecording onDisk(recordingFile);
        ASSERT_EQ(onDisk.state(), PupilRecording::State::Phrases) << qPrintable(onDisk.problem());
        EXPECT_TRUE(onDisk.take(3) && onDisk.take(4));
        if (aWholeTakeWaits) {
            EXPECT_TRUE(onDisk.take(2)) << "the killed session's take, written whole";
        }
    }
}

} // namespace
