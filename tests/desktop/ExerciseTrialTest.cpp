// A course author's try, `mirvell-english --try SECTION.EXERCISE --course FOLDER`, started as
// the exercise editor starts it, on a copy of the sample course on a real X display: the
// exercise runs alone in its own module as a throwaway pupil whose folder lies in the
// temporary folder, the course folder stays as it was to the last byte, and whatever keeps
// a try from running is said in Russian, in a window and on standard error, with the exit
// status the editor goes by.

#include "TemporaryCourse.h"
#include "XDisplay.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A limit on each wait, not a delay: a wait ends as soon as its condition holds.
constexpr auto StepTimeout = 30s;
// The captions below are compared for equality with the title of the window that has the keyboard,
// so they must match it to the letter.
const QString LauncherMessage = QStringLiteral("MIRVELL English");
const QString ExerciseRefused = QStringLiteral("Error Lesson");
const QString Prompt = QStringLiteral("DlgOkCancel");
// A wildcard pattern for QDir::entryList, not a folder name.
const QString ThrowawayFolders = QStringLiteral("mirvell-try-*");

// Every folder and file below `folder`, hidden ones too: its path, and for a file its size
// and SHA-256, in the order of the paths.
std::vector<std::string> contentsOf(const QString &folder)
{
    std::vector<std::string> lines;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QFileInfo info = entries.fileInfo();
        QString line = QDir(folder).relativeFilePath(path);
        // A link to a folder is recorded like a file, since the iterator does not descend into it;
        // it still gets a line, so its appearance or loss is noticed.
        if (info.isDir() && !info.isSymLink()) {
            line += u'/';
        } else {
            QFile file(path);
            QCryptographicHash hash(QCryptographicHash::Sha256);
            // A file that cannot be opened keeps its line, with the hash of no data, so it does
            // not drop out of the comparison.
            if (file.open(QIODevice::ReadOnly))
                hash.addData(&file);
            line += QStringLiteral("\t%1\t%2").arg(info.size()).arg(QString::fromLatin1(hash.result().toHex()));
        }
        lines.push_back(line.toStdString());
    }
    // QDirIterator promises no order, and std::set_difference in expectTheCourseAsItWas needs
    // sorted ranges.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// xdotool's answer, or nothing when it fails (as asking for the focused window does while
// no window has the keyboard).
std::optional<QString> xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // waitForFinished also returns false when xdotool could not be started, so a missing tool
    // looks the same as a failed command.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

bool waitFor(const std::function<bool()> &condition)
{
    return xdisplay::waitUntil(condition, StepTimeout);
}

// Waits until the window with this caption has the keyboard, as it takes it by itself.
bool waitForKeyboard(const QString &caption, QString &seen)
{
    // The focus is asked of the X server because the window belongs to another process. The
    // focused window may close between the two calls, which leaves an empty caption and another
    // round. The last caption stays in `seen` for the failure message.
    return waitFor([&] {
        const auto focused = xdotool({QStringLiteral("getwindowfocus")});
        seen = focused ? xdotool({QStringLiteral("getwindowname"), *focused}).value_or(QString()) : QString();
        return seen == caption;
    });
}

void pressKey(const QString &key)
{
    // No window is named, so the key goes to whichever one has the keyboard; callers first wait
    // for the right window with waitForKeyboard.
    EXPECT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key})) << qPrintable(key);
}

// The launcher started for a try, as the exercise editor starts it.
class Trial {
public:
    Trial(const QString &launcher, const QStringList &arguments, const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(MIRVELL_BIN_DIR "/") + launcher, arguments);
        // A failed start is recorded but does not stop the constructor; the checks that follow
        // then find neither a window nor output.
        EXPECT_TRUE(m_process.waitForStarted()) << qPrintable(launcher);
    }
    ~Trial()
    {
        // A test that leaves early at a failed ASSERT would otherwise leave the launcher running,
        // with its window holding the keyboard for the tests after it.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // The next line of standard output that starts with the prefix; nothing when none
    // comes before the program ends or in time.
    std::optional<QString> nextLine(const QString &prefix)
    {
        std::optional<QString> found;
        waitFor([&] {
            // No event loop runs here, so this call is what lets QProcess take in output and
            // notice the end of the program. The short limit of 20 ms brings the condition below
            // up for checking often.
            m_process.waitForReadyRead(20);
            m_output += m_process.readAllStandardOutput();
            // Only whole lines are taken out; the start of an unfinished line stays in m_output
            // until the rest arrives.
            while (m_output.contains('\n')) {
                const qsizetype end = m_output.indexOf('\n');
                const QString line = QString::fromUtf8(m_output.left(end));
                m_output.remove(0, end + 1);
                m_lines << line;
                // The first match is the answer, but the loop goes on to empty the buffer. Lines
                // that came in the same batch after it go to m_lines, where a later nextLine does
                // not look for them.
                if (!found && line.startsWith(prefix))
                    found = line;
            }
            // Giving up when the program has ended spares a crashed launcher's test the full
            // timeout.
            return found || m_process.state() == QProcess::NotRunning;
        });
        return found;
    }

    // The exit status once the program has ended; -1 when it has not in time.
    int exitCode()
    {
        if (!m_process.waitForFinished(static_cast<int>(std::chrono::milliseconds(StepTimeout).count())))
            return -1;
        // Added to what nextLine left over, so a line it had received in part is put together
        // before the split. Here a last line without a line break counts too.
        m_output += m_process.readAllStandardOutput();
        for (const QByteArray &line : m_output.split('\n'))
            if (!line.isEmpty())
                m_lines << QString::fromUtf8(line);
        m_output.clear();
        // A crash also gives -1, which none of the expected statuses equals.
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    // Holds what nextLine and exitCode have read so far; it is complete once exitCode has seen the
    // program end.
    const QStringList &lines() const { return m_lines; }
    // Reading empties the process's buffer, so the text is gathered in m_errors; each call returns
    // everything told so far and can be repeated within one check and its failure message.
    QString standardError() { return m_errors += QString::fromUtf8(m_process.readAllStandardError()); }

private:
    QProcess m_process;
    QByteArray m_output;
    QStringList m_lines;
    QString m_errors;
};

// GoogleTest builds a new fixture for each test, so each starts with its own copy of the sample
// course and its own temporary folder. The constructor records the copy's contents before a
// launcher can touch them, and the tests start a Trial with environment() and end with
// expectTheCourseAsItWas.
class ExerciseTrial : public ::testing::Test {
protected:
    ExerciseTrial()
    {
        course.copyFrom(QStringLiteral(MIRVELL_DEMO_DIR));
        before = contentsOf(course.path());
    }

    // The program's environment: the temporary folder of the test's own, no classroom
    // settings, the probe lines on standard output.
    QProcessEnvironment environment(const QStringList &variables = {}) const
    {
        // Starts from the inherited environment because the launcher needs DISPLAY among others,
        // then drops the variables that would let the caller's shell choose the drives, outcomes,
        // course or pupil.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *inherited : {"MIRVELL_DRIVES", "MIRVELL_DRILL_SCRIPT", "MIRVELL_COURSE", "MIRVELL_PUPIL"})
            environment.remove(QString::fromLatin1(inherited));
        environment.insert(QStringLiteral("TMPDIR"), temporary.path());
        // Names a file that the test does not create.
        environment.insert(QStringLiteral("MIRVELL_CLASSROOM_SETTINGS"), temporary.filePath(QStringLiteral("none.conf")));
        environment.insert(QStringLiteral("MIRVELL_STARTUP_PROBE"), QStringLiteral("1"));
        for (const QString &pair : variables)
            environment.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        return environment;
    }

    QStringList tryArguments(const QString &place) const
    {
        // Option and value as separate arguments; the table of refusals further down also uses the
        // form with an equals sign, such as --try=1.1.
        return {QStringLiteral("--try"), place, QStringLiteral("--course"), course.path()};
    }

    // The launcher gets this folder as TMPDIR, so the throwaway pupil's folder is looked for here
    // and not in the system's temporary folder.
    QStringList throwawayFolders() const { return QDir(temporary.path()).entryList({ThrowawayFolders}, QDir::Dirs); }

    // To be called after the program has ended, since the throwaway pupil's folder exists while an
    // exercise is open.
    void expectTheCourseAsItWas() const
    {
        const std::vector<std::string> after = contentsOf(course.path());
        std::vector<std::string> gone, come;
        // A changed file shows up in both lists, because its line carries the size and hash: the
        // old line is in `gone` and the new one in `come`. An added file is in `come` alone, a
        // removed one in `gone` alone. Times of change are not compared.
        std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(gone));
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(come));
        EXPECT_EQ(come, std::vector<std::string>{}) << "the try wrote into the course folder";
        EXPECT_EQ(gone, std::vector<std::string>{}) << "the try changed or removed these in the course folder";
        EXPECT_TRUE(throwawayFolders().isEmpty()) << "the throwaway pupil's folder stayed behind";
    }

    QTemporaryDir temporary; // the try's TMPDIR; the scripts and drives lie here too
    TemporaryCourse course;
    // Taken once and not renewed, so in a test with several tries each one is held against the
    // state before the first.
    std::vector<std::string> before;
};

// Each round writes a script with a single outcome, starts the launcher on one exercise and
// compares the probe line with the result that was stored. The module shows no window that needs
// an answer, as the outcome comes from the script.
TEST_F(ExerciseTrial, EachTriedExerciseRunsAloneInItsModuleAndLeavesTheCourseFolderAsItWas)
{
    struct Case {
        const char *what;
        QString place;
        QByteArray outcome; // the one scripted outcome: KIND MARK CONTINUE
        bool secondDisk;
        QString tried; // the probe line: the place, the result kind and mark stored
    };
    // In the first row the script says kind 5 but kind 1 is stored, since exercise 1.1 counts as
    // viewed whatever its module reports. The other rows store the scripted kind and mark, so "3
    // 85 3" ends as kind 3 with mark 85.
    const Case cases[] = {
        {"the instruction, always viewed", QStringLiteral("1.1"), "5 0 3", false, QStringLiteral("1.1\t1\t0")},
        {"pronunciation, which records the pupil", QStringLiteral("1.3"), "1 0 3", false, QStringLiteral("1.3\t1\t0")},
        {"a simultaneous translation, recording", QStringLiteral("2.4"), "1 0 3", false, QStringLiteral("2.4\t1\t0")},
        {"a translation with a key", QStringLiteral("3.5"), "3 85 3", false, QStringLiteral("3.5\t3\t85")},
        {"questions on the second disk", QStringLiteral("4.4"), "4 40 3", true, QStringLiteral("4.4\t4\t40")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString script = temporary.filePath(QStringLiteral("outcomes.txt"));
        QFile file(script);
        // The rounds share one file name, so the previous outcome has to be cut off; the file is
        // closed before the launcher starts so that the line is on disk.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.outcome + '\n');
        file.close();
        QStringList variables{QStringLiteral("MIRVELL_DRILL_SCRIPT=") + script};
        // The second disk is a folder inside the course copy, offered to the launcher as the
        // CD-ROM drive E.
        if (c.secondDisk)
            variables << QStringLiteral("MIRVELL_DRIVES=E=cdrom:") + course.filePath(QStringLiteral("Disk2"));

        Trial trial(QStringLiteral("mirvell-english"), tryArguments(c.place), environment(variables));
        // A probe line that does not come turns into an empty string, so the comparison fails with
        // a readable message and the round goes on.
        EXPECT_EQ(trial.nextLine(QStringLiteral("exercise tried")).value_or(QString()),
                  QStringLiteral("exercise tried\t") + c.tried);
        EXPECT_EQ(trial.exitCode(), 0) << qPrintable(trial.standardError());
        // Checked after exitCode, which has added the rest of the output to lines().
        for (const QString &line : trial.lines()) {
            EXPECT_FALSE(line.startsWith(QStringLiteral("course menu painted"))) << "a try shows no menu";
            EXPECT_FALSE(line.startsWith(QStringLiteral("prompt"))) << qPrintable(line);
        }
        // A module that ran past the tried exercise would have found no outcome left.
        EXPECT_FALSE(trial.standardError().contains(QStringLiteral("no outcome left"))) << qPrintable(trial.standardError());
        expectTheCourseAsItWas();
    }
}

TEST_F(ExerciseTrial, TheExerciseShowsInItsOwnWindowWithTheKeyboardAndEscapeEndsTheTry)
{
    // The exercise's own title in the sample course, which its window bears as caption.
    const QString title = QStringLiteral("Текст «My Family» с переводом");
    Trial trial(QStringLiteral("mirvell-english"), tryArguments(QStringLiteral("2.2")), environment());
    QString seen;
    // Fatal on failure, since the Escape below would otherwise go to some other window.
    ASSERT_TRUE(waitForKeyboard(title, seen)) << "«" << qPrintable(seen) << "» has the keyboard; "
                                              << qPrintable(trial.standardError());
    // Looked at while the exercise is open; expectTheCourseAsItWas later requires the same folder
    // to be gone.
    EXPECT_EQ(throwawayFolders().size(), 1) << "the throwaway pupil lives in the temporary folder";
    pressKey(QStringLiteral("Escape"));
    EXPECT_EQ(trial.nextLine(QStringLiteral("exercise tried")).value_or(QString()),
              QStringLiteral("exercise tried\t2.2\t5\t0")); // left early: only the instruction
    EXPECT_EQ(trial.exitCode(), 0) << qPrintable(trial.standardError());
    expectTheCourseAsItWas();
}

TEST_F(ExerciseTrial, AMissingDiskIsAskedForAsForAPupilAndCancelEndsTheTryWithoutRunningIt)
{
    // An empty folder plays the drive, so there is a drive E but no course disk in it.
    const QString emptyDrive = temporary.filePath(QStringLiteral("cdrom"));
    ASSERT_TRUE(QDir().mkpath(emptyDrive));
    Trial trial(QStringLiteral("mirvell-english"), tryArguments(QStringLiteral("4.1")),
                environment({QStringLiteral("MIRVELL_DRIVES=E=cdrom:") + emptyDrive}));
    // The probe line tells of the prompt by its text, while the window itself is recognised by its
    // caption below.
    EXPECT_EQ(trial.nextLine(QStringLiteral("prompt")).value_or(QString()),
              QStringLiteral("prompt\tВставьте MIRVELL English диск 2"));
    QString seen;
    ASSERT_TRUE(waitForKeyboard(Prompt, seen)) << "«" << qPrintable(seen) << "» has the keyboard";
    pressKey(QStringLiteral("alt+F4")); // the window's close command: Cancel
    // A cancelled try ends with 1, unlike the finished ones above with 0, so the editor can tell
    // that nothing was run.
    EXPECT_EQ(trial.exitCode(), 1) << qPrintable(trial.standardError());
    EXPECT_FALSE(trial.lines().join(u'\n').contains(QStringLiteral("exercise tried")));
    expectTheCourseAsItWas();
}

// Each row starts the launcher with arguments that cannot lead to a run, waits for the message
// window, closes it with Enter and checks the exit status and the text on standard error.
TEST_F(ExerciseTrial, WhatKeepsATryFromRunningIsToldInRussianInAWindowAndByTheExitStatus)
{
    // The first path is not created and the second is an empty folder, which gives two different
    // refusals.
    const QString missing = temporary.filePath(QStringLiteral("nothing"));
    const QString notACourse = temporary.filePath(QStringLiteral("empty"));
    ASSERT_TRUE(QDir().mkpath(notACourse));
    // `message` is searched for within standard error, so a row may give just a part of it, as
    // "numbered from 0" does.
    struct Case {
        const char *what;
        QString launcher;
        QStringList arguments;
        QString caption;
        QString message;
        // 2 where the command line itself is at fault, whatever the course holds; 1 where the
        // request is well formed but the course or its folder cannot serve it.
        int status;
    };
    const QString english = QStringLiteral("mirvell-english");
    const QString try11 = QStringLiteral("--try=1.1");
    const QString inCourse = QStringLiteral("--course=") + course.path();
    // The part that the rows for kinds 9, 11 and 13 share; each puts the exercise and its source
    // before it and the source's number after it.
    const QString recordingNeeded = QStringLiteral(", а у пробного ученика такой записи нет. Его можно увидеть только "
                                                   "в курсе, у ученика, который выполнил упражнение ");
    const Case cases[] = {
        {"no exercise after --try", english, {inCourse, QStringLiteral("--try")}, LauncherMessage,
         QStringLiteral("После --try нужно упражнение: номер раздела и номер упражнения в нём через точку, например 2.3."), 2},
        {"no dot", english, {QStringLiteral("--try"), QStringLiteral("2"), inCourse}, LauncherMessage,
         QStringLiteral("Упражнение «2» указано неверно: нужны номер раздела и номер упражнения в нём через точку, "
                        "например 2.3."), 2},
        {"numbered from 0", english, {QStringLiteral("--try=0.3"), inCourse}, LauncherMessage,
         QStringLiteral("Упражнение «0.3» указано неверно"), 2},
        {"the teacher's program", QStringLiteral("mirvell-teacher"), {try11, inCourse}, LauncherMessage,
         QStringLiteral("Пробу упражнения (--try) делает mirvell-english."), 2},
        {"no such section", english, {QStringLiteral("--try=5.1"), inCourse}, ExerciseRefused,
         QStringLiteral("В курсе нет раздела 5 (разделов в курсе: 4)."), 1},
        {"no such exercise", english, {QStringLiteral("--try=2.10"), inCourse}, ExerciseRefused,
         QStringLiteral("В разделе 2 нет упражнения 10 (упражнений в разделе: 9)."), 1},
        {"kind 9 without the recording", english, {QStringLiteral("--try=2.5"), inCourse}, ExerciseRefused,
         QStringLiteral("Упражнение 2.5 «Прослушайте свой перевод» строится на записи ученика из упражнения 2.4 "
                        "«Скажи по-английски: семья»")
             + recordingNeeded + QStringLiteral("2.4."), 1},
        {"kind 11 without the recording", english, {QStringLiteral("--try=2.9"), inCourse}, ExerciseRefused,
         QStringLiteral("Упражнение 2.9 «Сравните с диктором» строится на записи ученика из упражнения 2.8 "
                        "«Скажи по-английски: дом»")
             + recordingNeeded + QStringLiteral("2.8."), 1},
        {"kind 13 without the recording", english, {QStringLiteral("--try=3.4"), inCourse}, ExerciseRefused,
         QStringLiteral("Упражнение 3.4 «Проверьте своё произношение» строится на записи ученика из упражнения 3.3 "
                        "«Скажи по-английски: в классе»")
             + recordingNeeded + QStringLiteral("3.3."), 1},
        {"no such folder", english, {try11, QStringLiteral("--course"), missing}, LauncherMessage,
         QStringLiteral("Папка курса «%1» не найдена.").arg(missing), 1},
        {"a folder that is no course", english, {try11, QStringLiteral("--course"), notACourse}, LauncherMessage,
         QStringLiteral("В папке курса «%1» нет «InitDB.inr».").arg(notACourse), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Trial trial(c.launcher, c.arguments, environment());
        QString seen;
        // The program waits in this window, so it must have the keyboard before Return is sent;
        // otherwise the key is lost and exitCode runs into its timeout.
        ASSERT_TRUE(waitForKeyboard(c.caption, seen)) << "«" << qPrintable(seen) << "» has the keyboard; "
                                                      << qPrintable(trial.standardError());
        pressKey(QStringLiteral("Return"));
        EXPECT_EQ(trial.exitCode(), c.status);
        EXPECT_TRUE(trial.standardError().contains(c.message)) << qPrintable(trial.standardError());
        // The probe line must be missing as well: a refused try may not report a result.
        EXPECT_FALSE(trial.lines().join(u'\n').contains(QStringLiteral("exercise tried")));
        expectTheCourseAsItWas();
    }
    // A report is asked for from a terminal or a script: the refusal is told there, and no
    // window waits for a key.
    Trial reports(english, {QStringLiteral("--marks"), QStringLiteral("marks.csv"), inCourse}, environment());
    // No key is sent here. A window would keep the program waiting until the timeout, and exitCode
    // would give -1 in place of 2.
    EXPECT_EQ(reports.exitCode(), 2);
    EXPECT_TRUE(reports.standardError().contains(
        QStringLiteral("Таблицу (--export), обзор класса (--overview), оценки для журнала (--marks) и отчёт об ученике "
                       "(--pupil-report) делает mirvell-teacher.")))
        << qPrintable(reports.standardError());
    expectTheCourseAsItWas();
}

} // namespace
