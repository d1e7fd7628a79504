// The lock between processes and computers: a holder refreshes its lock while it holds it,
// so a live holder's lock is never taken over, and a lock that nobody refreshes is stale
// within FileLock::StaleAfter, whichever computer wrote it.

#include "AnotherComputer.h"

#include "FileLock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

#include <csignal>
#include <sys/file.h>

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

QByteArray lockFileOf(qint64 process, const QString &computer, const QByteArray &machine)
{
    return QByteArray::number(process) + "\nMirvellEnglish\n" + computer.toUtf8() + '\n' + machine + '\n'
           + QSysInfo::bootUniqueId() + "\nheld 000000002000\n";
}

qint64 endedProcess()
{
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ended.waitForStarted(10000);
    const qint64 process = ended.processId();
    ended.waitForFinished(10000);
    return process;
}

// A lock file some holder left, and whether and when a waiter takes it over.
TEST(FileLockTest, APlantedLockIsTakenOverOnlyOnceNothingCanStillHoldIt)
{
    enum class Taken { AtOnce, AfterTheStaleTime, Never };
    struct Case {
        const char *what;
        std::optional<QByteArray> content; // none: no lock file
        bool heldOpenAndLocked;            // by a live holder of this computer still writing it
        Taken taken;
        const char *holderSaid; // in the error while it is busy
    };
    const Case cases[] = {
        {"no lock file", {}, false, Taken::AtOnce, ""},
        {"a process of this computer that has ended",
         lockFileOf(endedProcess(), QSysInfo::machineHostName(), QSysInfo::machineUniqueId()), false, Taken::AtOnce, ""},
        {"a process of this computer that runs but no longer refreshes it",
         lockFileOf(QCoreApplication::applicationPid(), QSysInfo::machineHostName(), QSysInfo::machineUniqueId()), false,
         Taken::AfterTheStaleTime, "другая программа на этом компьютере"},
        {"another computer that no longer refreshes it",
         lockFileOf(4242, QStringLiteral("classroom-7"), "0123456789abcdef0123456789abcdef"), false,
         Taken::AfterTheStaleTime, "компьютер «classroom-7» (уже"},
        {"left empty by a holder killed while it made it", QByteArray(), false, Taken::AfterTheStaleTime,
         "программа, которая ещё не записала, кто она"},
        {"empty, and still locked by its live holder", QByteArray(), true, Taken::Never,
         "программа, которая ещё не записала, кто она"},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Waiter {
        std::unique_ptr<FileLock> lock;
        std::unique_ptr<QFile> heldOpen;
        std::optional<milliseconds> takenAfter;
    };
    std::vector<Waiter> waiters;
    for (const Case &c : cases) {
        const QString lockFile = QDir(folder.path()).filePath(QString::number(waiters.size()) + QStringLiteral(".lock"));
        Waiter waiter{std::make_unique<FileLock>(lockFile), nullptr, std::nullopt};
        if (c.content) {
            waiter.heldOpen = std::make_unique<QFile>(lockFile);
            ASSERT_TRUE(waiter.heldOpen->open(QIODevice::WriteOnly));
            ASSERT_EQ(waiter.heldOpen->write(*c.content), c.content->size());
            waiter.heldOpen->flush();
            if (c.heldOpenAndLocked)
                ASSERT_EQ(::flock(waiter.heldOpen->handle(), LOCK_EX | LOCK_NB), 0);
            else
                waiter.heldOpen.reset();
        }
        waiters.push_back(std::move(waiter));
    }

    // All at once, as waiters that try again and again.
    QElapsedTimer waited;
    waited.start();
    const QDeadlineTimer deadline(FileLock::UsualWait + 1s);
    bool first = true;
    while (!deadline.hasExpired()) {
        for (std::size_t row = 0; row < waiters.size(); ++row) {
            Waiter &waiter = waiters[row];
            if (waiter.takenAfter)
                continue;
            if (waiter.lock->tryLock() == FileLock::Attempt::Taken) {
                waiter.takenAfter = milliseconds(waited.elapsed());
            } else if (first) {
                EXPECT_NE(waiter.lock->error().indexOf(QString::fromUtf8(cases[row].holderSaid)), -1)
                    << cases[row].what << ": " << qPrintable(waiter.lock->error());
            }
        }
        first = false;
        QThread::msleep(50);
    }
    for (std::size_t row = 0; row < waiters.size(); ++row) {
        const Case &c = cases[row];
        SCOPED_TRACE(c.what);
        const std::optional<milliseconds> &taken = waiters[row].takenAfter;
        switch (c.taken) {
        case Taken::AtOnce:
            ASSERT_TRUE(taken);
            EXPECT_LT(*taken, 500ms);
            break;
        case Taken::AfterTheStaleTime:
            ASSERT_TRUE(taken);
            EXPECT_GE(*taken, FileLock::StaleAfter);
            EXPECT_LE(*taken, FileLock::UsualWait);
            break;
        case Taken::Never:
            EXPECT_FALSE(taken);
            EXPECT_EQ(waiters[row].lock->lastAttempt(), FileLock::Attempt::Busy);
            break;
        }
    }
}

// A holder that runs keeps its lock for as long as it likes; killed, it costs the others
// nothing on its own computer, where its end is seen, and StaleAfter at most from another
// computer, where only the lock file's standing still tells it.
TEST(FileLockTest, ALiveHolderKeepsItsLockAndAKilledOneCostsAtMostTheStaleTime)
{
    AnotherComputer workstation(QStringLiteral("ws-gone"));
    struct Case {
        const char *what;
        bool onAnotherComputer;
        const char *holderSaid;
        milliseconds atLeast, atMost; // from the kill until the lock is taken
    };
    const Case cases[] = {
        {"this computer", false, "другая программа на этом компьютере (lockkeeper)", 0ms, 500ms},
        {"another computer", true, "компьютер «ws-gone»", FileLock::StaleAfter - FileLock::RefreshEvery,
         FileLock::UsualWait},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.onAnotherComputer && !workstation.problem().isEmpty()) {
            std::printf("skipped the holder on another computer: %s\n", qPrintable(workstation.problem()));
            continue;
        }
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString lockFile = QDir(folder.path()).filePath(QStringLiteral("Progress.lock"));
        QProcess holder;
        holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (c.onAnotherComputer)
            holder.start(workstation.program(), workstation.arguments(QStringLiteral(MIRVELL_LOCK_KEEPER), {lockFile}));
        else
            holder.start(QStringLiteral(MIRVELL_LOCK_KEEPER), {lockFile});
        ASSERT_TRUE(holder.waitForReadyRead(10000));
        ASSERT_EQ(holder.readLine().trimmed(), "held");

        // Longer than the stale time: the holder's refreshes keep it.
        FileLock waiter(lockFile);
        const QDeadlineTimer holding(FileLock::StaleAfter + 2 * FileLock::RefreshEvery);
        while (!holding.hasExpired()) {
            ASSERT_EQ(waiter.tryLock(), FileLock::Attempt::Busy) << qPrintable(waiter.error());
            QThread::msleep(100);
        }
        EXPECT_NE(waiter.holderText().indexOf(QString::fromUtf8(c.holderSaid)), -1) << qPrintable(waiter.holderText());
        ASSERT_TRUE(waiter.holder() && waiter.holder()->heldFor);
        EXPECT_GE(*waiter.holder()->heldFor, FileLock::StaleAfter) << "as the holder last wrote it";

        ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
        ASSERT_TRUE(holder.waitForFinished(10000));
        QElapsedTimer sinceTheKill;
        sinceTheKill.start();
        ASSERT_TRUE(waiter.lock(FileLock::UsualWait + 1s)) << qPrintable(waiter.error());
        EXPECT_GE(milliseconds(sinceTheKill.elapsed()), c.atLeast);
        EXPECT_LE(milliseconds(sinceTheKill.elapsed()), c.atMost);
        waiter.unlock();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).join(u' '), QString());
    }
}

} // namespace
