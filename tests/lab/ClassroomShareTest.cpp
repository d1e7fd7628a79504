// A class working in one course folder on a network share: two workstations and the
// teacher's computer, each an account of its own, mounting the folder with sshfs.

#include "ClassroomTest.h"
#include "FileLock.h"
#include "ReportFile.h"
#include "Seat.h"
#include "SharedFilesAudit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <optional>

using namespace std::chrono_literals;
using Seat = LabRig::Seat;

namespace {

// The pupil both workstations work as, and their folder on the server.
const QString Pupil = QStringLiteral("Pupils\\Ivanov");

class ClassroomShareTest : public ClassroomTest {
protected:
    void SetUp() override
    {
        ClassroomTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_share = std::make_unique<ClassroomShare>(rig());
        ASSERT_TRUE(m_share->failure().isEmpty()) << qPrintable(m_share->failure());
    }

    ClassroomShare &share() { return *m_share; }

    QString onServer(const QString &coursePath) const
    {
        return QDir(m_share->serverFolder()).filePath(QString(coursePath).replace(u'\\', u'/'));
    }

    // The records of the pupil's progress file as the server has it.
    std::optional<ProgressRecords> progressOnServer(const QString &pupil) const
    {
        QFile file(QDir(onServer(pupil)).filePath(QStringLiteral("Progress.rep")));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        auto records = readProgressFile(file.readAll());
        return records ? std::optional(records.value()) : std::nullopt;
    }

    static std::optional<int> markOf(const ProgressRecords &records, int section, int exercise)
    {
        const auto found = records.find(NodeKey{section, exercise});
        return found == records.end() ? std::nullopt : std::optional(static_cast<int>(found->second.MarkRes));
    }

    QByteArray answerLogOnServer(const QString &pupil) const
    {
        QFile file(QDir(onServer(pupil)).filePath(QStringLiteral("Answers.jsonl")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every file and folder the programs made can go on being written by the whole class.
    void expectSharedByTheClass(const QString &mustHaveMade)
    {
        const SharedFilesAudit audit = SharedFilesAudit::of(share());
        EXPECT_TRUE(audit.made.contains(mustHaveMade)) << qPrintable(audit.made.join(u'\n'));
        EXPECT_TRUE(audit.keptOut.isEmpty()) << qPrintable(audit.keptOut.join(u'\n'));
    }

    // Stops the workstation while the lock file `lock` on the server is there (its program
    // inside the work that lock guards), then kills it.
    void killWhileLocked(Workstation &workstation, const QString &lock)
    {
        for (int tries = 0; tries < 200; ++tries) {
            ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(lock); }, SeatTimeout)) << "no " << qPrintable(lock);
            workstation.pause();
            if (QFileInfo::exists(lock)) {
                workstation.killHard();
                return;
            }
            workstation.resume();
        }
        FAIL() << "the workstation never held " << qPrintable(lock) << " when stopped";
    }

    // The locks and temporary files in the pupil's folder, joined for a message: those of a
    // killed program are cleared by a later save in the folder.
    QString temporaryFilesIn(const QString &pupil) const
    {
        return QDir(onServer(pupil))
            .entryList({QStringLiteral("*.rep.*"), QStringLiteral("*.wav.*"), QStringLiteral("*.new"), QStringLiteral("*.lock")},
                       QDir::Files | QDir::Hidden)
            .join(QStringLiteral(", "));
    }

private:
    std::unique_ptr<ClassroomShare> m_share;
};

TEST_F(ClassroomShareTest, OnePupilAtTwoWorkstationsKeepsTheWorkOfBoth)
{
    Workstation first(share(), Seat::Workstation1), second(share(), Seat::Workstation2);
    ASSERT_EQ(first.ask(QStringLiteral("pupil ") + Pupil), QStringLiteral("ok")) << qPrintable(first.errors());
    ASSERT_EQ(second.ask(QStringLiteral("pupil ") + Pupil), QStringLiteral("ok")) << qPrintable(second.errors());

    // Turn about, as two sessions at once would: each one's answers, takes and saves.
    const struct {
        Workstation &at;
        QString command;
    } steps[] = {
        {first, QStringLiteral("answer 1 1 90 I have got a sister")},
        {second, QStringLiteral("answer 1 2 70 My brother is tall")},
        {first, QStringLiteral("take 1 3 1")},
        {second, QStringLiteral("take 1 3 2")},
        {first, QStringLiteral("save")},
        {second, QStringLiteral("answer 1 4 85 They live in Moscow")},
        {second, QStringLiteral("take 1 3 3")},
        {second, QStringLiteral("save")},
        {first, QStringLiteral("take 1 3 4")},
        {first, QStringLiteral("save")},
    };
    for (const auto &step : steps) {
        QElapsedTimer took;
        took.start();
        ASSERT_EQ(step.at.ask(step.command), QStringLiteral("ok")) << qPrintable(step.command) << "\n" << qPrintable(step.at.errors());
        // The other session let go of every lock when it was done: nothing waits for one to go stale.
        EXPECT_LT(took.elapsed(), std::chrono::milliseconds(FileLock::StaleAfter).count()) << qPrintable(step.command);
    }

    const auto progress = progressOnServer(Pupil);
    ASSERT_TRUE(progress);
    EXPECT_EQ(markOf(*progress, 1, 1), 90);
    EXPECT_EQ(markOf(*progress, 1, 2), 70);
    EXPECT_EQ(markOf(*progress, 1, 4), 85);
    EXPECT_EQ(first.ask(QStringLiteral("recording 1 3")), QStringLiteral("ok 1 2 3 4"));
    const QString log = QString::fromUtf8(answerLogOnServer(Pupil));
    for (const char *typed : {"I have got a sister", "My brother is tall", "They live in Moscow"})
        EXPECT_TRUE(log.contains(QLatin1String(typed))) << typed;
    // Every lock let go, every temporary file in place or gone.
    EXPECT_EQ(temporaryFilesIn(Pupil), QString());
    expectSharedByTheClass(QStringLiteral("Pupils/Ivanov/Progress.rep"));
}

TEST_F(ClassroomShareTest, TheTeacherAddsAPupilWhileTheWorkstationsSave)
{
    Workstation first(share(), Seat::Workstation1), second(share(), Seat::Workstation2);
    ASSERT_EQ(first.ask(QStringLiteral("pupil Pupils\\Ivanov")), QStringLiteral("ok")) << qPrintable(first.errors());
    ASSERT_EQ(second.ask(QStringLiteral("pupil Pupils\\Smirnova")), QStringLiteral("ok")) << qPrintable(second.errors());
    first.send(QStringLiteral("saves 1 1"));
    second.send(QStringLiteral("saves 1 2"));
    ASSERT_TRUE(first.nextLine(QStringLiteral("saved"))) << qPrintable(first.errors());
    ASSERT_TRUE(second.nextLine(QStringLiteral("saved"))) << qPrintable(second.errors());

    Workstation teacher(share(), Seat::Teacher);
    const QString added = teacher.ask(QStringLiteral("add-pupil Новикова Оля"));
    ASSERT_TRUE(added.startsWith(QStringLiteral("ok "))) << qPrintable(added) << "\n" << qPrintable(teacher.errors());
    const QString folder = added.mid(3);

    // Both went on saving, and not one of their rounds failed.
    for (Workstation *workstation : {&first, &second}) {
        const auto saved = workstation->nextLine(QStringLiteral("saved"));
        ASSERT_TRUE(saved) << qPrintable(workstation->errors());
        for (const QString &line : workstation->takeLines())
            EXPECT_TRUE(line.startsWith(QStringLiteral("saved"))) << qPrintable(line);
    }
    QFile list(QDir(share().serverFolder()).filePath(QStringLiteral("UserList.dat")));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(list.readAll()).contains(QStringLiteral("Новикова Оля\t")));

    // The new pupil sits down at a workstation whose account is not the teacher's.
    Workstation newcomer(share(), Seat::Workstation2);
    for (const QString &command : {QStringLiteral("pupil ") + folder, QStringLiteral("answer 1 1 100 Hello"),
                                   QStringLiteral("take 1 3 1"), QStringLiteral("save")})
        ASSERT_EQ(newcomer.ask(command), QStringLiteral("ok")) << qPrintable(command) << "\n" << qPrintable(newcomer.errors());
    const auto progress = progressOnServer(folder);
    ASSERT_TRUE(progress);
    EXPECT_EQ(markOf(*progress, 1, 1), 100);
    expectSharedByTheClass(QString(folder).replace(u'\\', u'/') + QStringLiteral("/Progress.rep"));
}

// A workstation killed inside a save or a take leaves its lock behind, from another
// computer: the other workstation waits no longer than the lock takes to go stale.
TEST_F(ClassroomShareTest, AWorkstationKilledInsideASaveOrATakeHoldsTheOtherOneUpOnlyTillItsLockIsStale)
{
    const struct {
        const char *work;
        QString endless;  // what the workstation to be killed does, again and again
        QString round;    // the line it says after each
        QString lock;     // the lock it holds inside the work
        QString after;    // what the other workstation then does
        QString recorded; // the phrases of the recording then; empty: not looked at
    } cases[] = {
        {"a save", QStringLiteral("saves 1 1"), QStringLiteral("saved"), QStringLiteral("Progress.lock"), QStringLiteral("save"),
         {}},
        {"a take", QStringLiteral("takes 1 3 1"), QStringLiteral("kept"), QStringLiteral("S1_3.wav.lock"),
         QStringLiteral("take 1 3 2"), QStringLiteral("ok 1 2")},
    };
    constexpr auto Margin = 5s; // sshfs's round trips, and the sanitizer build
    for (const auto &killed : cases) {
        SCOPED_TRACE(killed.work);
        Workstation first(share(), Seat::Workstation1), second(share(), Seat::Workstation2);
        ASSERT_EQ(first.ask(QStringLiteral("pupil ") + Pupil), QStringLiteral("ok")) << qPrintable(first.errors());
        ASSERT_EQ(second.ask(QStringLiteral("pupil ") + Pupil), QStringLiteral("ok")) << qPrintable(second.errors());
        ASSERT_EQ(second.ask(QStringLiteral("answer 1 2 75 I can swim")), QStringLiteral("ok"));
        first.send(killed.endless);
        ASSERT_TRUE(first.nextLine(killed.round)) << qPrintable(first.errors());
        killWhileLocked(first, QDir(onServer(Pupil)).filePath(killed.lock));
        if (HasFatalFailure())
            return;

        QElapsedTimer waited;
        waited.start();
        EXPECT_EQ(second.ask(killed.after), QStringLiteral("ok")) << qPrintable(second.errors());
        EXPECT_LE(waited.elapsed(), std::chrono::milliseconds(FileLock::UsualWait + Margin).count());

        const auto progress = progressOnServer(Pupil);
        ASSERT_TRUE(progress) << "the progress file is damaged";
        EXPECT_TRUE(markOf(*progress, 1, 1));
        if (!killed.recorded.isEmpty()) {
            EXPECT_EQ(second.ask(QStringLiteral("recording 1 3")), killed.recorded);
        }
        // Once the killed program's files are older than a lock's stale time, the next save
        // in the folder clears what it left.
        QThread::msleep(static_cast<unsigned long>(FileLock::StaleAfter.count()));
        ASSERT_EQ(second.ask(QStringLiteral("save")), QStringLiteral("ok")) << qPrintable(second.errors());
        ASSERT_EQ(second.ask(QStringLiteral("take 1 3 2")), QStringLiteral("ok")) << qPrintable(second.errors());
        EXPECT_EQ(temporaryFilesIn(Pupil), QString());
        const auto saved = progressOnServer(Pupil);
        ASSERT_TRUE(saved);
        EXPECT_EQ(markOf(*saved, 1, 2), 75);
    }
    expectSharedByTheClass(QStringLiteral("Pupils/Ivanov/S1_3.wav"));
}

} // namespace
