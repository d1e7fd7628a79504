// The real course program leaving while another computer saves the same pupil: its window
// shows the wait's notice until the other save is done, then the program saves and ends.

#include "LockWaitNotice.h"
#include "XDisplay.h"

#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// How many pixels of the screen show the notice's colour now, as the X server holds them.
int noticePixelsOnTheScreen()
{
    // Window 0 stands for the whole screen, so the notice is found without knowing the other
    // process's window.
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    // RGB_MASK takes the alpha byte out of both sides, so only the colour decides.
    int found = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            found += (screen.pixel(x, y) & RGB_MASK) == (platform::LockWaitNoticeColour & RGB_MASK) ? 1 : 0;
    return found;
}

// Returns void because ASSERT_TRUE leaves the function with a plain return. A failed copy
// therefore ends only this helper; the calling test is marked failed but goes on.
void copyFolder(const QString &from, const QString &to)
{
    const QDir source(from);
    QDirIterator entries(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString entry = entries.next();
        const QString copy = QDir(to).filePath(source.relativeFilePath(entry));
        // Folders are made in their own right so that empty ones are copied too. A file makes its
        // parent folder first, so the copy does not depend on the order in which the iterator
        // meets them.
        if (entries.fileInfo().isDir())
            QDir().mkpath(copy);
        else
            ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).path()) && QFile::copy(entry, copy)) << qPrintable(copy);
    }
}

// The order matters: the menu is painted, the other process reports the lock as held, and only
// then is the exit button clicked, so the program's save is bound to meet a lock that is already
// taken.
TEST(CourseProgramLeaving, ItsWindowSaysItWaitsForTheOtherComputersSaveAndThenEnds)
{
    QTemporaryDir course;
    ASSERT_TRUE(course.isValid());
    copyFolder(QStringLiteral(MIRVELL_DEMO_DIR), course.path());
    const QString pupilFolder = QDir(course.path()).filePath(QStringLiteral("Pupils/Ivanov"));
    // The lock file is created in this folder before the program saves, so the folder has to exist
    // by then.
    ASSERT_TRUE(QDir().mkpath(pupilFolder));

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MIRVELL_PUPIL"), QStringLiteral("Иванов Петя"));
    environment.insert(QStringLiteral("MIRVELL_STARTUP_PROBE"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(course.path());
    program.start(QStringLiteral(MIRVELL_BIN_DIR "/MirvellEnglish"), {});
    QByteArray said;
    // Each read takes away what it returns, so the pieces are gathered in said; the line may
    // arrive split over several reads.
    ASSERT_TRUE(xdisplay::waitUntil([&] { return said.append(program.readAllStandardOutput()).contains("course menu painted\n"); }, 20s))
        << program.readAllStandardError().toStdString();
    // With no such pixel before the click, those counted later can only come from the wait.
    ASSERT_EQ(noticePixelsOnTheScreen(), 0);

    QProcess otherComputer;
    otherComputer.start(QStringLiteral(TIMED_LOCK_HOLDER), {QDir(pupilFolder).filePath(QStringLiteral("Progress.lock")),
                                                      QStringLiteral("3000")});
    ASSERT_TRUE(otherComputer.waitForReadyRead(10000));
    ASSERT_EQ(otherComputer.readLine().trimmed(), "held");

    // The exit button, in the bottom bar of the 800x600 layout in the middle of the screen.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // On a 1024x768 screen left is 112 and top is 84, so the click lands at (884, 651).
    const int left = (screen.width() - 800) / 2, top = (screen.height() - 600) / 2;
    xdisplay::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(left + 772),
                       QString::number(top + 567), QStringLiteral("click"), QStringLiteral("1")});
    // The 2 s limit is shorter than the 3 s the lock is held, so the notice has to appear during
    // the wait.
    EXPECT_TRUE(xdisplay::waitUntil([] { return noticePixelsOnTheScreen() > 1000; }, 2s))
        << "no notice on the screen while the program waits";
    EXPECT_EQ(program.state(), QProcess::Running) << "the program did not wait for the other save";

    // waitForFinished returns false for a process that has already ended, so the state is asked
    // first.
    ASSERT_TRUE(otherComputer.state() == QProcess::NotRunning || otherComputer.waitForFinished(10000));
    ASSERT_TRUE(program.state() == QProcess::NotRunning || program.waitForFinished(20000));
    // The exit code means something only after a normal exit.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(pupilFolder).filePath(QStringLiteral("Progress.rep"))))
        << program.readAllStandardError().toStdString();
}

} // namespace
