// Every file and folder the programs make in a course folder of the class's group takes the
// folder's group and the group's right to write, so that another account of the group goes
// on writing it; a folder outside the course is left as the system makes it. Two real
// accounts of one group, each running the programs' writers in a process of its own.

#include "ProgressPatterns.h"
#include "ReportFile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// True only when the program started, ended by itself within 30 seconds and returned 0; a program
// that cannot be found gives false as well. Its output goes to the test's own, so a failing
// groupadd or useradd shows its reason in the log.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A group of the class and two pupils' accounts in it, each with a group of its own first,
// made for the test and removed after it.
class ClassAccounts {
public:
    // The process number in the names keeps two test runs at the same time apart. An early return
    // leaves `made` false, and the destructor still runs then, so a group made before a failed
    // useradd is removed too.
    ClassAccounts()
    {
        const QString suffix = QString::number(::getpid());
        group = QStringLiteral("mvclass") + suffix;
        accounts = {QStringLiteral("mvpupa") + suffix, QStringLiteral("mvpupb") + suffix};
        if (!run(QStringLiteral("groupadd"), {group}))
            return;
        for (const QString &account : accounts) {
            // -U gives the account a group of its own name as its primary group, and -G adds the
            // class's group as a further one. A file the account makes therefore does not get the
            // class's group by default, which is what the test depends on.
            if (!run(QStringLiteral("useradd"), {QStringLiteral("-M"), QStringLiteral("-U"), QStringLiteral("-G"), group,
                                                 QStringLiteral("-s"), QStringLiteral("/usr/sbin/nologin"), account}))
                return;
        }
        made = true;
    }
    ~ClassAccounts()
    {
        // The accounts go before the group they belong to. The results are ignored, since after a
        // constructor that stopped early some of these names do not exist.
        for (const QString &account : accounts)
            run(QStringLiteral("userdel"), {account});
        run(QStringLiteral("groupdel"), {group});
    }

    static gid_t groupId(const QString &name)
    {
        // The entry lies in storage that the library reuses at the next lookup, so the number is
        // taken out at once. An unknown name gives -1, as it does in userId.
        const struct group *entry = ::getgrnam(name.toLocal8Bit().constData());
        return entry ? entry->gr_gid : static_cast<gid_t>(-1);
    }
    static uid_t userId(const QString &name)
    {
        const struct passwd *entry = ::getpwnam(name.toLocal8Bit().constData());
        return entry ? entry->pw_uid : static_cast<uid_t>(-1);
    }

    // Set once the group and both accounts exist; a test must check it before using any of the
    // names.
    bool made = false;
    QString group;
    QStringList accounts;
};

// Looks at a symbolic link itself and not at its target. When the path cannot be read the result
// stays all zero, so its owner reads as root and wronglyShared passes over it as not made by the
// accounts.
struct stat statusOf(const QString &path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// Drops the file type and keeps the rights with the setuid, setgid and sticky bits, in octal as
// chmod takes them: a folder of 042770 gives "2770", and a file of 0100664 gives "0664" after
// padding.
QString modeText(const struct stat &status)
{
    return QString::number(status.st_mode & 07777, 8).rightJustified(4, u'0');
}

// Every file and folder below `folder` that the accounts made, with what is wrong with its
// group or rights; empty when nothing is.
QStringList wronglyShared(const QString &folder, gid_t classGroup, const std::vector<uid_t> &makers, QStringList &seen)
{
    // A folder of a setgid folder is setgid too, as the system makes it.
    const mode_t setgid = statusOf(folder).st_mode & S_ISGID;
    QStringList wrong;
    // Hidden and System bring in dot files and special entries that a plain listing leaves out.
    // The folder itself is not among the entries, so a caller has to check it separately.
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const struct stat status = statusOf(path);
        // What the test itself made as root is passed over. UserList.dat starts that way, so it
        // reaches `seen` only once a writer has put a file of its own in its place.
        if (std::find(makers.begin(), makers.end(), status.st_uid) == makers.end())
            continue;
        const QString relative = QDir(folder).relativeFilePath(path);
        // Filled for right and wrong entries alike, so that the caller can tell "nothing is wrong"
        // from "nothing was made".
        seen.push_back(relative);
        // A folder also needs the group's right to enter and, below a setgid folder, the setgid
        // bit. Under a course of 02770 a folder must have 02070, so 02775 passes and 0775 does
        // not; a file must have 0060, so 0664 passes and 0644 does not. Further bits are not
        // looked at.
        const mode_t wanted = S_ISDIR(status.st_mode) ? (setgid | S_IRWXG) : (S_IRGRP | S_IWGRP);
        if (status.st_gid != classGroup || (status.st_mode & wanted) != wanted)
            wrong.push_back(QStringLiteral("%1: group %2, mode %3").arg(relative).arg(status.st_gid).arg(modeText(status)));
    }
    return wrong;
}

// The writer as one account, until it holds every lock; its process then waits for a line.
class WriterAs {
public:
    WriterAs(const QString &account, const QString &course, const QString &key, const QString &outside,
             const QString &home)
    {
        // The environment inherited from the test is root's, so HOME and the state folder are
        // pointed into the account's own home; otherwise the writer would look for its state where
        // the account may not write.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_STATE_HOME"), QDir(home).filePath(QStringLiteral("state")));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setWorkingDirectory(home);
        // --init-groups loads the account's further groups. Without it the process would lack the
        // class's group and could not even enter a course folder of mode 0770, which gives nothing
        // to others.
        m_process.start(QStringLiteral("setpriv"),
                        {QStringLiteral("--reuid=") + account, QStringLiteral("--regid=") + account,
                         QStringLiteral("--init-groups"), QStringLiteral(MIRVELL_CLASS_FOLDER_WRITER), course, key, outside});
    }
    ~WriterAs()
    {
        // Reached with a running process when a failed assertion leaves the test early. The writer
        // is first asked to end and killed if it does not. It must be gone before ClassAccounts is
        // destroyed, because userdel refuses an account that still has processes.
        if (m_process.state() != QProcess::NotRunning && !endsWell())
            m_process.kill();
        m_process.waitForFinished(30000);
    }

    // Whether it holds the locks after writing everything.
    bool holds()
    {
        // Waits for a whole line, since output may arrive in pieces. A writer that ends without a
        // line, or is silent for 30 seconds, gives false.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(30000))
                return false;
        }
        return m_process.readLine().startsWith("held ");
    }
    // The line lets the waiting writer go on, and closing the channel gives it the end of input
    // after that. Call it once: when the process has already finished, waitForFinished returns
    // false.
    bool endsWell()
    {
        m_process.write("done\n");
        m_process.closeWriteChannel();
        return m_process.waitForFinished(30000) && m_process.exitCode() == 0;
    }

private:
    QProcess m_process;
};

// For each kind of course folder the first account writes and is checked while it holds its locks,
// then an unfinished save is planted, and the second account writes over the first one's files and
// adds a pupil.
TEST(SharedFilesTest, WhatTheProgramsMakeInAClassFolderTheWholeGroupWrites)
{
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("useradd")).isEmpty())
        GTEST_SKIP() << "needs root, useradd and setpriv to make a group and two accounts of it";
    // The writers inherit this mask. A file created with 0666 comes out as 0644, so the group's
    // right to write is there only if the program sets it itself.
    const mode_t oldMask = ::umask(022); // as a pupil's session usually has it
    ClassAccounts accounts;
    ASSERT_TRUE(accounts.made) << "cannot make the group and the accounts";
    const gid_t classGroup = ClassAccounts::groupId(accounts.group);
    const std::vector<uid_t> makers{ClassAccounts::userId(accounts.accounts[0]), ClassAccounts::userId(accounts.accounts[1])};

    struct Case {
        const char *what;
        mode_t courseMode;
    };
    // In a setgid folder the system hands the folder's group to new entries; without the bit they
    // get the account's primary group, and the programs have to change it themselves.
    const Case cases[] = {
        {"a setgid folder of the class", 02770},
        {"a folder of the class without setgid", 0770},
    };
    // Everything the writers make, while they hold their locks.
    const QStringList made{
        "DueDates.lock",       "DueDates.txt",           "Pupils",
        "Pupils/Ivanov",       "Pupils/Ivanov/Answers.heads", "Pupils/Ivanov/Answers.jsonl",
        "Pupils/Ivanov/Answers.lock", "Pupils/Ivanov/Progress.bak", "Pupils/Ivanov/Progress.lock",
        "Pupils/Ivanov/Progress.rep", "Pupils/Ivanov/S1_1.wav",      "Pupils/Ivanov/S1_1.wav.lock",
        "UserList.dat",        "UserList.lock"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        // QTemporaryDir makes its folder for its owner alone, here root, so without this neither
        // account could reach the course below it.
        ASSERT_EQ(::chmod(QFile::encodeName(scratch.path()).constData(), 0755), 0);
        const QDir root(scratch.path());
        const QString course = root.filePath(QStringLiteral("course"));
        ASSERT_TRUE(root.mkdir(QStringLiteral("course")));
        QFile list(QDir(course).filePath(QStringLiteral("UserList.dat")));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("# key\tname\tfolder\torder\n");
        list.close();
        // Root stays the owner, so the accounts reach the course and the list through the group's
        // rights alone.
        for (const QString &path : {course, list.fileName()})
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 0, classGroup), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(course).constData(), c.courseMode), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(list.fileName()).constData(), 0664), 0);
        std::vector<QString> homes, outsides;
        for (const QString &account : accounts.accounts) {
            // The first is the writer's home and working folder, the second the folder outside the
            // course whose files must keep the account's own group.
            for (const QString &name : {account + QStringLiteral("-home"), account + QStringLiteral("-own")}) {
                ASSERT_TRUE(root.mkdir(name));
                ASSERT_EQ(::chown(QFile::encodeName(root.filePath(name)).constData(), ClassAccounts::userId(account),
                                  ClassAccounts::groupId(account)),
                          0);
            }
            homes.push_back(root.filePath(account + QStringLiteral("-home")));
            outsides.push_back(root.filePath(account + QStringLiteral("-own")));
        }

        {
            WriterAs first(accounts.accounts[0], course, QStringLiteral("Ivanov"), outsides[0], homes[0]);
            ASSERT_TRUE(first.holds());
            QStringList seen;
            EXPECT_EQ(wronglyShared(course, classGroup, makers, seen).join(u'\n'), QString());
            seen.sort();
            // Compared as one string, so the list `made` has to stay in sorted order. It includes
            // the lock files, which is why the check comes before the writer is told to end.
            EXPECT_EQ(seen.join(u' '), made.join(u' '));
            EXPECT_TRUE(first.endsWell());
        }
        // A report that a save of the first account wrote whole and never renamed: the
        // second account's save takes it in and writes a note of it.
        const QString pupil = QDir(course).filePath(QStringLiteral("Pupils/Ivanov"));
        QFile report(QDir(pupil).filePath(QStringLiteral("Progress.rep")));
        // ReadWrite keeps the report's contents, where WriteOnly alone would empty it. Its time
        // goes back 60 seconds and the planted file's 20, which makes the planted one the newer of
        // the two.
        ASSERT_TRUE(report.open(QIODevice::ReadWrite));
        ASSERT_TRUE(report.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        report.close();
        QFile whole(QDir(pupil).filePath(QStringLiteral("Progress.rep.Wh01eX")));
        ASSERT_TRUE(whole.open(QIODevice::WriteOnly));
        whole.write(progressFileBytes(patternedReport(2)));
        // The bytes must reach the file before its time is set; written later, at the close, they
        // would make it look changed just now.
        ASSERT_TRUE(whole.flush());
        ASSERT_TRUE(whole.setFileTime(QDateTime::currentDateTime().addSecs(-20), QFileDevice::FileModificationTime));
        whole.close();
        // As the first account's save made it.
        ASSERT_EQ(::chown(QFile::encodeName(whole.fileName()).constData(), makers[0], classGroup), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(whole.fileName()).constData(), 0664), 0);

        // The second account writes the first one's pupil, and a pupil of its own.
        for (const QString &key : {QStringLiteral("Ivanov"), QStringLiteral("Petrova")}) {
            WriterAs second(accounts.accounts[1], course, key, outsides[1], homes[1]);
            ASSERT_TRUE(second.holds()) << qPrintable(key);
            EXPECT_TRUE(second.endsWell()) << qPrintable(key);
        }
        QStringList seen;
        EXPECT_EQ(wronglyShared(course, classGroup, makers, seen).join(u'\n'), QString());
        // The note shows that the planted report was found and dealt with, and being in `seen` it
        // was made by one of the accounts and checked for group and rights.
        EXPECT_TRUE(seen.contains(QStringLiteral("Pupils/Ivanov/Progress-recovery.txt"))) << qPrintable(seen.join(u' '));
        EXPECT_TRUE(seen.contains(QStringLiteral("Pupils/Petrova/Progress.rep"))) << qPrintable(seen.join(u' '));

        // The course folder itself, and a folder of one account's own, as they were.
        const struct stat courseStatus = statusOf(course);
        // Compared for equality, unlike the entries below it: the programs may neither add a right
        // to the course folder nor take the setgid bit away.
        EXPECT_EQ(courseStatus.st_mode & 07777, c.courseMode);
        EXPECT_EQ(courseStatus.st_gid, classGroup);
        for (std::size_t account = 0; account < outsides.size(); ++account) {
            for (const QString &name : QDir(outsides[account]).entryList(QDir::Files)) {
                const struct stat status = statusOf(QDir(outsides[account]).filePath(name));
                EXPECT_EQ(status.st_gid, ClassAccounts::groupId(accounts.accounts[account])) << qPrintable(name);
                // With the mask of 022 the system leaves this bit off, so finding it would mean
                // that the sharing rules were applied outside the course.
                EXPECT_EQ(status.st_mode & S_IWGRP, 0u) << qPrintable(name) << " " << qPrintable(modeText(status));
            }
        }
    }
    ::umask(oldMask);
}

// A folder the account may not write: the refusal names the account and the folder, and
// the pupil's work waits in the recovery file.
TEST(SharedFilesTest, AFolderTheAccountMayNotWriteIsNamedInTheRefusal)
{
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("useradd")).isEmpty())
        GTEST_SKIP() << "needs root, useradd and setpriv to make an account without the right";
    ClassAccounts accounts;
    ASSERT_TRUE(accounts.made) << "cannot make the group and the accounts";
    const QString account = accounts.accounts[0];
    struct Case {
        const char *what;
        const char *pupilList;     // UserList.dat
        bool courseWritable;       // the course folder and Pupils
        bool pupilWritable;        // Pupils/Ivanov, made beforehand
        const char *refusedFolder; // below the course folder
        // Text expected in the same output besides the refusal; it tells which operation was
        // refused.
        const char *alsoSaid;
    };
    // In the first case the list is empty and its folder closed, so adding the pupil is what
    // fails. In the second the pupil is already listed and the course is open, which leaves the
    // save into the pupil's folder to fail.
    const Case cases[] = {
        {"the course folder, for the pupils' list", "", false, true, "", "Список учеников не изменён: "},
        {"the pupil's folder, for a save", "Ivanov\tIvanov\tPupils\\Ivanov\t0\n", true, false, "/Pupils/Ivanov",
         "файле восстановления"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(scratch.path()).constData(), 0755), 0);
        const QDir root(scratch.path());
        const QString course = root.filePath(QStringLiteral("course"));
        ASSERT_TRUE(QDir().mkpath(QDir(course).filePath(QStringLiteral("Pupils/Ivanov"))));
        QFile list(QDir(course).filePath(QStringLiteral("UserList.dat")));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(QByteArray("# key\tname\tfolder\torder\n") + c.pupilList);
        list.close();
        for (const QString &folder : {course, QDir(course).filePath(QStringLiteral("Pupils")),
                                      QDir(course).filePath(QStringLiteral("Pupils/Ivanov"))}) {
            // Every folder gets 0755, so the owner alone decides: the account may write what it
            // owns, and may enter and read but not write what root owns.
            const bool writable = folder.endsWith(QLatin1String("Ivanov")) ? c.pupilWritable : c.courseWritable;
            ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), writable ? ClassAccounts::userId(account) : 0,
                              ClassAccounts::groupId(account)),
                      0);
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        }
        // The account owns the list file itself, so the refusal in the first case comes from the
        // folder and not from the file's rights.
        ASSERT_EQ(::chown(QFile::encodeName(list.fileName()).constData(), ClassAccounts::userId(account),
                          ClassAccounts::groupId(account)),
                  0);
        const QString home = root.filePath(QStringLiteral("home"));
        ASSERT_TRUE(root.mkdir(QStringLiteral("home")));
        ASSERT_EQ(::chown(QFile::encodeName(home).constData(), ClassAccounts::userId(account), ClassAccounts::groupId(account)), 0);

        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_STATE_HOME"), QDir(home).filePath(QStringLiteral("state")));
        writer.setProcessEnvironment(environment);
        writer.setWorkingDirectory(home);
        writer.start(QStringLiteral("setpriv"),
                     {QStringLiteral("--reuid=") + account, QStringLiteral("--regid=") + account, QStringLiteral("--init-groups"),
                      QStringLiteral(MIRVELL_CLASS_FOLDER_WRITER), course, QStringLiteral("Ivanov"), home});
        // A writer that gets as far as waiting for its line meets the end of input instead and
        // does not hold the test up.
        writer.closeWriteChannel();
        ASSERT_TRUE(writer.waitForFinished(30000));
        EXPECT_EQ(writer.exitCode(), 1);
        const QString said = QString::fromUtf8(writer.readAllStandardError());
        // Both values go in with one call, so a percent sign in the path is not taken for a place
        // to fill. The closing quote is part of the text: for the first case the path must end at
        // the course folder, and naming a folder below it would not match.
        EXPECT_NE(said.indexOf(QStringLiteral("у учётной записи «%1» нет права записи в папку «%2»")
                                   .arg(account, course + QString::fromLatin1(c.refusedFolder))),
                  -1)
            << qPrintable(said);
        EXPECT_NE(said.indexOf(QString::fromUtf8(c.alsoSaid)), -1) << qPrintable(said);
    }
}

} // namespace
