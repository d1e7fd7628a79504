// The real course program on a real X display, in a copy of the sample course: what the
// desktop calls its window and which icon it shows, how a key ends it, and how it ends when
// it cannot start.

#include "ExerciseKinds.h"
#include "XDisplay.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;
using xdisplay::waitUntil;

// A copy of the sample course that a run may change.
class CourseCopy {
public:
    CourseCopy()
    {
        const QDir demo(QStringLiteral(MIRVELL_DEMO_DIR));
        QDirIterator entries(demo.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString from = entries.next();
            const QString to = m_folder.filePath(demo.relativeFilePath(from));
            if (entries.fileInfo().isDir()) {
                QDir().mkpath(to); // the pupils' folders are empty at first
                continue;
            }
            QDir().mkpath(QFileInfo(to).path());
            EXPECT_TRUE(QFile::copy(from, to)) << qPrintable(to);
        }
    }
    QString path() const { return m_folder.path(); }
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(m_folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private:
    QTemporaryDir m_folder;
};

// The course program started in a course folder with the first sample pupil.
class Program {
public:
    explicit Program(const QString &courseFolder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MIRVELL_PUPIL"), QStringLiteral("Иванов Петя"));
        environment.insert(QStringLiteral("MIRVELL_STARTUP_PROBE"), QStringLiteral("1"));
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(courseFolder);
        m_process.start(QStringLiteral(MIRVELL_BIN_DIR "/MirvellEnglish"), {});
        EXPECT_TRUE(m_process.waitForStarted());
    }
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // The first window of the program whose caption begins with the text; 0 when none
    // shows in time.
    unsigned long waitForWindow(const QString &captionStart) const
    {
        unsigned long found = 0;
        waitUntil(
            [&] {
                QProcess search;
                search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                         QStringLiteral("--pid"), QString::number(m_process.processId())});
                search.waitForFinished();
                for (const QString &window : QString::fromLatin1(search.readAllStandardOutput()).split(u'\n')) {
                    if (!window.isEmpty() && captionOf(window.toULong()).startsWith(captionStart))
                        found = window.toULong();
                }
                return found != 0;
            },
            20s);
        return found;
    }

    // Waits for the course menu to be painted (the program says so on standard output).
    bool waitForTheMenu() { return waitForOutput("course menu painted\n"); }
    // Waits for a line of the program's standard output, as its start-up probe writes them.
    bool waitForOutput(const QByteArray &line)
    {
        return waitUntil([&] { return m_output.append(m_process.readAllStandardOutput()).contains(line); }, 20s);
    }

    // The exit status once the program has ended; -1 when it is still running.
    int exitCode()
    {
        if (!m_process.waitForFinished(20000))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    QString standardError() { return QString::fromUtf8(m_process.readAllStandardError()); }

    // A window's caption as the window system holds it.
    static QString captionOf(unsigned long window)
    {
        const QString property = xdisplay::windowProperty(window, QStringLiteral("_NET_WM_NAME"));
        const QString prefix = QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"");
        return property.startsWith(prefix) && property.endsWith(u'"')
                   ? property.mid(prefix.size(), property.size() - prefix.size() - 1)
                   : QString();
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

// Waits until the window has the keyboard, as it takes it by itself.
bool hasTheKeyboard(unsigned long window)
{
    return waitUntil(
        [window] {
            QProcess focused;
            focused.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
            focused.waitForFinished();
            return QString::fromLatin1(focused.readAllStandardOutput()).trimmed().toULong() == window;
        },
        20s);
}

TEST(CourseProgramOnTheDesktop, TheDesktopNamesTheWindowMirvellEnglishWithTheCoursesIcon)
{
    CourseCopy course;
    Program program(course.path());
    ASSERT_TRUE(program.waitForTheMenu()) << qPrintable(program.standardError());
    const unsigned long main = program.waitForWindow(QStringLiteral("MIRVELL English"));
    ASSERT_NE(main, 0ul);
    EXPECT_EQ(Program::captionOf(main).toStdString(), "MIRVELL English");
    EXPECT_EQ(xdisplay::windowProperty(main, QStringLiteral("WM_NAME")).toStdString(),
              "WM_NAME(STRING) = \"MIRVELL English\"");
    EXPECT_EQ(xdisplay::windowProperty(main, QStringLiteral("WM_CLASS")).toStdString(),
              "WM_CLASS(STRING) = \"MirvellEnglish\", \"MIRVELLEnglish\"");

    // The icon of the desktop's menu, at the sizes of a window's icon, pixel for pixel.
    const std::vector<QImage> icons = xdisplay::windowIcons(main);
    std::vector<int> sizes;
    for (const QImage &icon : icons) {
        sizes.push_back(icon.width());
        EXPECT_EQ(icon.height(), icon.width());
        const QImage drawn(QStringLiteral(MIRVELL_ICON_DIR "/%1x%1/apps/mirvell-english.png").arg(icon.width()));
        EXPECT_EQ(icon, drawn.convertToFormat(QImage::Format_ARGB32)) << icon.width() << " pixels";
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64}));

    // The exit button, in the bottom bar of the 800x600 layout in the middle of the screen.
    const QStringList screen = xdisplay::xdotool({QStringLiteral("getdisplaygeometry")}).split(u' ');
    ASSERT_EQ(screen.size(), 2);
    const int left = (screen[0].toInt() - 800) / 2, top = (screen[1].toInt() - 600) / 2;
    xdisplay::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(left + 772),
                       QString::number(top + 567), QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(CourseProgramOnTheDesktop, EscapeAsksAndEnterLeavesTheCourse)
{
    CourseCopy course;
    Program program(course.path());
    ASSERT_TRUE(program.waitForTheMenu()) << qPrintable(program.standardError());
    const unsigned long main = program.waitForWindow(QStringLiteral("MIRVELL English"));
    ASSERT_TRUE(main != 0 && hasTheKeyboard(main)) << "the course window never took the keyboard";

    xdisplay::pressKey(QStringLiteral("Escape"));
    ASSERT_TRUE(program.waitForOutput("prompt\tВыйти из курса?\n"));
    const unsigned long prompt = program.waitForWindow(QStringLiteral("DlgOkCancel"));
    ASSERT_TRUE(prompt != 0 && hasTheKeyboard(prompt)) << "the question never took the keyboard";
    xdisplay::pressKey(QStringLiteral("Return"));
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(CourseProgramOnTheDesktop, ABrokenCourseIsToldInAWindowAndTheProgramEndsWithAFailure)
{
    struct Case {
        const char *what;
        QString file;
        QByteArray bytes;
        QString caption;
    };
    const Case cases[] = {
        {"an exercise kind the menu cannot show", QStringLiteral("InitDB.inr"),
         QByteArray(R"({"sections":[{"title":"S","exercises":[{"title":"E","kind":)")
             + QByteArray::number(LastExerciseKind + 1) + R"(,"disk":1}]}]})",
         QStringLiteral("Error Base")},
        {"a course file cut short", QStringLiteral("InitDB.inr"), R"({"sections":[{"title":"S")",
         QStringLiteral("Error Base")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CourseCopy course;
        course.write(c.file, c.bytes);
        Program program(course.path());
        const unsigned long box = program.waitForWindow(c.caption);
        ASSERT_NE(box, 0ul) << "no message on the screen: " << qPrintable(program.standardError());
        EXPECT_EQ(Program::captionOf(box).toStdString(), c.caption.toStdString());
        xdisplay::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(box)});
        xdisplay::pressKey(QStringLiteral("Return"));
        EXPECT_EQ(program.exitCode(), 1);
    }
}

} // namespace
