/*
 * Follows a class report from the command line to the finished file. The launcher's reading of its
 * arguments is checked first: report options are passed on with absolute file names, the others
 * are left out. Then comes the program's own reading, which yields no request, one request or a
 * failure text. The last test runs the launcher as a separate process on a scratch course and
 * looks at the files it leaves.
 */
#include "ClassReportCommand.h"
#include "LaunchOptions.h"
#include "ScratchClass.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ClassReportOptions, TheLauncherHandsTheReportsOnWithAbsoluteFiles)
{
    struct Case {
        QStringList arguments;
        // Compared as a whole list, so an option that should stay with the launcher, such as
        // --scale, fails the test if it slips through.
        QStringList handedOn; // empty with `failure`
        const char *failure = "";
    };
    // A relative file is resolved against the current directory: "class.csv" must come out as here
    // + "/class.csv", while "/tmp/class.pdf" stays as it is.
    const QString here = QDir::currentPath();
    const Case cases[] = {
        {{"--export", "class.csv"}, {"--export", here + "/class.csv"}},
        {{"--course", "/srv/course", "--overview=/tmp/class.pdf"}, {"--overview", "/tmp/class.pdf"}},
        {{"--scale", "off"}, {}},
        {{"--export"}, {}, "После --export нужно имя файла."},
        {{"--overview="}, {}, "После --overview нужно имя файла."},
    };
    for (const Case &c : cases) {
        // The empty environment keeps variables of the machine running the test out of the result.
        const auto options = readLaunchOptions(c.arguments, QProcessEnvironment());
        // The first character decides: for "" it is the terminating zero, so the case expects
        // success.
        if (*c.failure) {
            ASSERT_FALSE(options) << qPrintable(c.arguments.join(u' '));
            EXPECT_EQ(options.error(), QString::fromUtf8(c.failure));
            continue;
        }
        ASSERT_TRUE(options) << qPrintable(options.error());
        EXPECT_EQ(options.value().programArguments, c.handedOn) << qPrintable(c.arguments.join(u' '));
    }
}

TEST(ClassReportOptions, TheProgramReadsOneReportAndItsCourse)
{
    using Kind = ClassReportRequest::Kind;
    struct Case {
        QStringList arguments;
        // False together with an empty failure means the arguments are valid but ask for no
        // report, as with an empty command line.
        bool asked;
        Kind kind = Kind::Export;
        QString file;
        QString course;
        const char *failure = "";
    };
    const Case cases[] = {
        {{}, false, Kind::Export, {}, {}},
        {{"--export", "/tmp/a.csv"}, true, Kind::Export, "/tmp/a.csv", {}},
        {{"--course=/srv/c", "--overview", "/tmp/b.pdf"}, true, Kind::Overview, "/tmp/b.pdf", "/srv/c"},
        {{"--export", "/tmp/a.csv", "--overview", "/tmp/b.pdf"}, false, Kind::Export, {}, {}, "За один запуск можно сделать одно"},
        {{"--export"}, false, Kind::Export, {}, {}, "После --export нужно имя файла."},
        {{"--export", "/tmp/a.csv", "--colour"}, false, Kind::Export, {}, {}, "Неизвестный параметр «--colour»"},
    };
    for (const Case &c : cases) {
        const auto request = readClassReportRequest(c.arguments);
        const QString what = c.arguments.join(u' ');
        if (*c.failure) {
            ASSERT_FALSE(request) << qPrintable(what);
            // The table holds the beginning of the message, so the wording after it may change
            // without breaking the test.
            EXPECT_TRUE(request.error().startsWith(QString::fromUtf8(c.failure))) << qPrintable(request.error());
            continue;
        }
        ASSERT_TRUE(request) << qPrintable(request.error());
        // Must stop the test on a mismatch, because the lines below dereference the optional.
        ASSERT_EQ(request.value().has_value(), c.asked) << qPrintable(what);
        if (!c.asked)
            continue;
        EXPECT_EQ(request.value()->kind, c.kind) << qPrintable(what);
        EXPECT_EQ(request.value()->file, c.file) << qPrintable(what);
        EXPECT_EQ(request.value()->courseFolder, c.course) << qPrintable(what);
    }
}

// The installed way: the launcher, from another folder, with no display at all.
TEST(ClassReportCommand, TheTeacherLauncherWritesTheExportAndTheOverviewWithoutADisplay)
{
    // One section with one exercise, so the pupil's result under {1, 1} belongs to "Семья" and
    // "Текст". Pupils must be added before open(), which writes the user list to disk.
    ScratchClass scratch({{QStringLiteral("Семья"), {QStringLiteral("Текст")}}});
    scratch.addPupil({QStringLiteral("Иванов"), QStringLiteral("Петя"), QStringLiteral("Ivanov"),
                      {{{1, 1}, storedResult(KindResPercentPassed, 88, 12)}}});
    ASSERT_TRUE(scratch.open());
    scratch.course().writeFile(QStringLiteral("ScreenSetings.inr"), QByteArray(1, '\1'));
    scratch.course().writeFile(QStringLiteral("inidisk.ind"), "0\r\n");
    scratch.course().makeFolder(QStringLiteral("BitMap"));

    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const auto launch = [&](const QStringList &arguments) {
        QProcess launcher;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too, or a platform set for the test run would hide a launcher that
        // can't manage without a display. Without MIRVELL_COURSE the course can come only from
        // --course.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "MIRVELL_COURSE"})
            environment.remove(QString::fromLatin1(name));
        // Names a file that doesn't exist in the fresh folder, so no settings from the machine
        // take part.
        environment.insert(QStringLiteral("MIRVELL_CLASSROOM_SETTINGS"), elsewhere.filePath(QStringLiteral("none.conf")));
        launcher.setProcessEnvironment(environment);
        // Not the course folder: a relative report name has to end up here, where the caller
        // stands.
        launcher.setWorkingDirectory(elsewhere.path());
        launcher.start(QStringLiteral(TEACHER_LAUNCHER), QStringList{QStringLiteral("--course"), scratch.course().path()} + arguments);
        EXPECT_TRUE(launcher.waitForFinished(60000));
        EXPECT_EQ(launcher.exitCode(), 0) << launcher.readAllStandardError().toStdString();
    };

    launch({QStringLiteral("--export"), QStringLiteral("class.csv")});
    QFile csv(elsewhere.filePath(QStringLiteral("class.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray table = csv.readAll();
    EXPECT_TRUE(table.startsWith("\xEF\xBB\xBFКлюч ученика;")) << table.toStdString();
    // The row follows from the stored result: mark 88 gives "Выполненно 88%" and day 12 gives
    // 12.12.2026. As the end of the table is compared, nothing may follow this one pupil's row.
    EXPECT_TRUE(table.endsWith("Иванов;Петя;1;Семья;1;Текст;Выполненно 88%;4;12.12.2026;;\r\n")) << table.toStdString();

    launch({QStringLiteral("--overview=class.pdf")});
    QFile pdf(elsewhere.filePath(QStringLiteral("class.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
}

} // namespace
