// `mirvell-course check --classroom` on a share laid out by the README's recipe, and on
// shares with a fault planted in them, run at a workstation as the account sitting there.

#include "ClassroomTest.h"
#include "Seat.h"

#include <QStringList>

using Seat = LabRig::Seat;

namespace {

using ClassroomCheckTest = ClassroomTest;

// The tool is given the seat's own mount path, so it meets the course through that computer's
// mount and with that account's rights. The share must have come up without a failure first.
SeatRun checkAt(const ClassroomShare &share, Seat seat, const QStringList &options = {})
{
    return runAtSeat(share, seat, QStringLiteral(MIRVELL_COURSE_TOOL),
                     QStringList{QStringLiteral("check"), QStringLiteral("--classroom")} + options
                         + QStringList{share.mountedAt(seat)});
}

// The line of the report that says whether `need` works, and the one under it.
QString findingOf(const QString &report, const QString &need)
{
    const QStringList lines = report.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The first line that mentions the need wins. When it is the report's last line, value()
        // gives an empty string in place of the line under it.
        if (lines[i].contains(need))
            return lines[i] + u'\n' + lines.value(i + 1);
    }
    // A need the report never mentions gives an empty finding, which then fails the caller's
    // startsWith check.
    return {};
}

// One share serves the three accounts in turn, so whatever an earlier check left behind is still
// there for the comparison at the end.
TEST_F(ClassroomCheckTest, FindsNothingWrongWithTheRecipesShareAndLeavesNothingBehind)
{
    const ClassroomShare share(rig());
    ASSERT_TRUE(share.failure().isEmpty()) << qPrintable(share.failure());
    const struct {
        Seat seat;
        QStringList options;
    } accounts[] = {{Seat::Workstation1, {}}, {Seat::Workstation2, {}}, {Seat::Teacher, {QStringLiteral("--teacher")}}};
    for (const auto &account : accounts) {
        SCOPED_TRACE(qPrintable(ClassroomShare::computerName(account.seat)));
        const SeatRun run = checkAt(share, account.seat, account.options);
        EXPECT_EQ(run.exitCode, 0) << qPrintable(run.output) << qPrintable(run.errors);
        EXPECT_TRUE(run.output.contains(QStringLiteral("Ошибок нет"))) << qPrintable(run.output);
        EXPECT_FALSE(run.output.contains(QStringLiteral("Не работает"))) << qPrintable(run.output);
        EXPECT_TRUE(run.output.contains(QStringLiteral("fuse.sshfs"))) << qPrintable(run.output);
        EXPECT_TRUE(run.output.contains(rig().account(account.seat))) << qPrintable(run.output);
    }
    // Paths are compared together with inodes: a file added, removed, or replaced by renaming
    // another over it makes the maps differ, while one rewritten in place does not.
    EXPECT_EQ(everythingBelow(share.serverFolder()), share.laidOut());
}

TEST_F(ClassroomCheckTest, NamesAPlantedFaultAndTheCommandThatMendsIt)
{
    // Each row plants one fault, either through a mount option or through a command on the server;
    // the other of the two fields stays empty.
    const struct {
        const char *fault;
        QStringList mountOptions; // sshfs's, on every computer
        QString onServer;         // the administrator's slip, in the course folder
        Seat seat;
        QString need;             // the finding's words
        QString remedy;           // words of the command under it
    } faults[] = {
        {"sshfs mounted without hard links", {QStringLiteral("disable_hardlink")}, {}, Seat::Workstation1,
         QStringLiteral("жёсткая ссылка"), QStringLiteral("без параметра disable_hardlink")},
        {"a pupil's folder closed to the group", {}, QStringLiteral("chmod -R g-w Pupils/Kozlov"), Seat::Workstation2,
         QStringLiteral("Pupils\\Kozlov"), QStringLiteral("chmod -R g+rwX")},
        {"the pupils' folder hands no group on", {}, QStringLiteral("chmod g-s Pupils"), Seat::Workstation1,
         QStringLiteral("получают группу папки"), QStringLiteral("chmod g+s")},
        {"the course folder closed to the teachers", {}, QStringLiteral("chmod g-w ."), Seat::Teacher,
         QStringLiteral("Учитель может менять список"), QStringLiteral("chmod 2775")},
    };
    for (const auto &planted : faults) {
        SCOPED_TRACE(planted.fault);
        // A new share for each row keeps the faults from adding up, which the count of exactly one
        // finding below relies on.
        const ClassroomShare share(rig(), planted.mountOptions);
        ASSERT_TRUE(share.failure().isEmpty()) << qPrintable(share.failure());
        if (!planted.onServer.isEmpty()) {
            // onServer() returns the failure's text, so a slip that could not be made ends the
            // test here and is not taken for a fault the check overlooked.
            ASSERT_EQ(share.onServer(planted.onServer), QString());
        }
        // Taken after the slip, so that anything a planted command adds or replaces is not held
        // against the check.
        const auto laidOut = everythingBelow(share.serverFolder());

        const SeatRun run = checkAt(share, planted.seat,
                                    planted.seat == Seat::Teacher ? QStringList{QStringLiteral("--teacher")} : QStringList{});
        EXPECT_EQ(run.exitCode, 1) << qPrintable(run.output) << qPrintable(run.errors);
        const QString finding = findingOf(run.output, planted.need);
        // The finding is two lines joined: its start is the line naming the need, and the remedy
        // has to stand in that line or the next.
        EXPECT_TRUE(finding.startsWith(QStringLiteral("Не работает: "))) << qPrintable(run.output);
        EXPECT_TRUE(finding.contains(QStringLiteral("Как исправить: "))) << qPrintable(run.output);
        EXPECT_TRUE(finding.contains(planted.remedy)) << qPrintable(run.output);
        EXPECT_EQ(run.output.count(QStringLiteral("Не работает: ")), 1) << qPrintable(run.output);
        EXPECT_EQ(everythingBelow(share.serverFolder()), laidOut);
    }
}

} // namespace
