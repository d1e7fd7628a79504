/*
 * Checks the command line of the class reports at three levels: what the launcher's option reader
 * hands on, how the program's reader turns arguments into a request, and what happens when the
 * installed launcher really runs. The first two are tables of argument lists fed to a single
 * function, where a non-empty failure text marks the cases that must be refused. The process tests
 * build a scratch course, start the launcher from an unrelated folder without display variables,
 * and judge it by exit status, output and the files left in that folder. The last test compares
 * the help of the launcher and of the program beside it.
 */
#include "ClassReportCommand.h"
#include "LaunchOptions.h"
#include "ScratchClass.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The launcher consumes its own options, such as --course and --scale, and passes on only those of
// the reports. It already refuses a report with a missing value, so such a mistake is caught
// before the program starts.
TEST(ClassReportOptions, TheLauncherHandsTheReportsOnWithAbsoluteFiles)
{
    struct Case {
        QStringList arguments;
        // Empty without a failure is a valid outcome too: "--scale off" is accepted and leaves
        // nothing to hand on.
        QStringList handedOn; // empty with `failure`
        const char *failure = "";
    };
    // A relative file name is resolved against the current folder: "class.csv" becomes this folder
    // plus "/class.csv", while "/tmp/class.pdf" stays as it is.
    const QString here = QDir::currentPath();
    // The form with an equals sign comes out as two arguments, so "--to=2026-12-31" is handed on
    // as "--to", "2026-12-31". An option never serves as the missing value of another: in "--marks
    // --from 2026-09-01" the file name counts as absent.
    const Case cases[] = {
        {{"--export", "class.csv"}, {"--export", here + "/class.csv"}},
        {{"--course", "/srv/course", "--overview=/tmp/class.pdf"}, {"--overview", "/tmp/class.pdf"}},
        {{"--scale", "off"}, {}},
        {{"--export"}, {}, "После --export нужно имя файла."},
        {{"--overview="}, {}, "После --overview нужно имя файла."},
        {{"--marks", "m.csv", "--from", "2026-09-01", "--to=2026-12-31"},
         {"--marks", here + "/m.csv", "--from", "2026-09-01", "--to", "2026-12-31"}},
        {{"--pupil-report", "Иванов Петя", "p.pdf"}, {"--pupil-report", "Иванов Петя", here + "/p.pdf"}},
        {{"--pupil-report=Иванов Петя", "/tmp/p.pdf"}, {"--pupil-report", "Иванов Петя", "/tmp/p.pdf"}},
        {{"--marks", "--from", "2026-09-01"}, {}, "После --marks нужно имя файла."},
        {{"--marks", "m.csv", "--from"}, {}, "После --from нужна дата в виде ГГГГ-ММ-ДД."},
        {{"--pupil-report", "Иванов Петя"}, {}, "После --pupil-report нужны имя ученика (как в журнале) и имя файла."},
        {{"--pupil-report", "Иванов Петя", "--course", "/srv"}, {}, "После --pupil-report нужны имя ученика (как в журнале) и имя файла."},
    };
    for (const Case &c : cases) {
        const auto options = readLaunchOptions(c.arguments, QProcessEnvironment());
        if (*c.failure) {
            ASSERT_FALSE(options) << qPrintable(c.arguments.join(u' '));
            // The whole message is compared here, unlike in the next test, which checks only its
            // beginning.
            EXPECT_EQ(options.error(), QString::fromUtf8(c.failure));
            continue;
        }
        ASSERT_TRUE(options) << qPrintable(options.error());
        EXPECT_EQ(options.value().programArguments, c.handedOn) << qPrintable(c.arguments.join(u' '));
    }
}

// The reader has three outcomes: an error, success without a request when no report was asked for,
// and success with one request.
TEST(ClassReportOptions, TheProgramReadsOneReportAndItsCourse)
{
    using Kind = ClassReportRequest::Kind;
    struct Case {
        QStringList arguments;
        // False with an empty failure means a valid command line that asks for no report; in the
        // failing rows it is not looked at.
        bool asked;
        Kind kind = Kind::Export;
        QString file;
        QString course;
        // Either end may be a null date, which leaves the period open on that side:
        // "--from=2026-09-01" alone gives {september, {}}.
        ResultPeriod period;
        QString pupil;
        const char *failure = "";
    };
    const QDate september(2026, 9, 1), december(2026, 12, 31);
    // The order of options is free, so --from may precede --marks. Refused are two reports in one
    // run, a period without --marks, a period that ends before it begins, unknown options and bad
    // dates: 2026-13-01 has the right shape but no such month, 31.12.2026 is a real day in the
    // wrong shape.
    const Case cases[] = {
        {{}, false, Kind::Export, {}, {}, {}, {}, ""},
        {{"--export", "/tmp/a.csv"}, true, Kind::Export, "/tmp/a.csv", {}, {}, {}, ""},
        {{"--course=/srv/c", "--overview", "/tmp/b.pdf"}, true, Kind::Overview, "/tmp/b.pdf", "/srv/c", {}, {}, ""},
        {{"--marks", "/tmp/m.csv"}, true, Kind::Marks, "/tmp/m.csv", {}, {}, {}, ""},
        {{"--from", "2026-09-01", "--marks", "/tmp/m.csv", "--to=2026-12-31"}, true, Kind::Marks, "/tmp/m.csv", {}, {september, december}, {}, ""},
        {{"--marks=/tmp/m.csv", "--from=2026-09-01"}, true, Kind::Marks, "/tmp/m.csv", {}, {september, {}}, {}, ""},
        {{"--pupil-report", "Иванов Петя", "/tmp/p.pdf", "--course", "/srv/c"}, true, Kind::PupilReport, "/tmp/p.pdf", "/srv/c", {}, "Иванов Петя", ""},
        {{"--export", "/tmp/a.csv", "--overview", "/tmp/b.pdf"}, false, Kind::Export, {}, {}, {}, {}, "За один запуск можно сделать одно"},
        {{"--marks", "/tmp/m.csv", "--pupil-report", "Иванов", "/tmp/p.pdf"}, false, Kind::Export, {}, {}, {}, {}, "За один запуск можно сделать одно"},
        {{"--export"}, false, Kind::Export, {}, {}, {}, {}, "После --export нужно имя файла."},
        {{"--marks", "--from", "2026-09-01"}, false, Kind::Export, {}, {}, {}, {}, "После --marks нужно имя файла."},
        {{"--pupil-report", "Иванов"}, false, Kind::Export, {}, {}, {}, {}, "После --pupil-report нужны имя ученика"},
        {{"--pupil-report"}, false, Kind::Export, {}, {}, {}, {}, "После --pupil-report нужны имя ученика"},
        {{"--marks", "/tmp/m.csv", "--from", "2026-13-01"}, false, Kind::Export, {}, {}, {}, {},
         "После --from нужна дата в виде ГГГГ-ММ-ДД (например 2026-09-01), а не «2026-13-01»."},
        {{"--marks", "/tmp/m.csv", "--to", "31.12.2026"}, false, Kind::Export, {}, {}, {}, {},
         "После --to нужна дата в виде ГГГГ-ММ-ДД (например 2026-09-01), а не «31.12.2026»."},
        {{"--marks", "/tmp/m.csv", "--to"}, false, Kind::Export, {}, {}, {}, {}, "После --to нужна дата в виде ГГГГ-ММ-ДД."},
        {{"--marks", "/tmp/m.csv", "--from", "2026-12-31", "--to", "2026-09-01"}, false, Kind::Export, {}, {}, {}, {},
         "Начало периода (31.12.2026) позже его конца (01.09.2026)."},
        {{"--export", "/tmp/a.csv", "--from", "2026-09-01"}, false, Kind::Export, {}, {}, {}, {}, "--from задаёт период только для --marks."},
        {{"--to", "2026-09-01"}, false, Kind::Export, {}, {}, {}, {}, "--to задаёт период только для --marks."},
        {{"--export", "/tmp/a.csv", "--colour"}, false, Kind::Export, {}, {}, {}, {}, "Неизвестный параметр «--colour»"},
    };
    for (const Case &c : cases) {
        const auto request = readClassReportRequest(c.arguments);
        const QString what = c.arguments.join(u' ');
        if (*c.failure) {
            ASSERT_FALSE(request) << qPrintable(what);
            // Only the beginning is compared, so a row may leave out the rest of a longer message,
            // as the one for "--colour" does.
            EXPECT_TRUE(request.error().startsWith(QString::fromUtf8(c.failure))) << qPrintable(request.error());
            continue;
        }
        ASSERT_TRUE(request) << qPrintable(request.error());
        // Checked with ASSERT because the lines below dereference the optional.
        ASSERT_EQ(request.value().has_value(), c.asked) << qPrintable(what);
        if (!c.asked)
            continue;
        EXPECT_EQ(request.value()->kind, c.kind) << qPrintable(what);
        EXPECT_EQ(request.value()->file, c.file) << qPrintable(what);
        EXPECT_EQ(request.value()->courseFolder, c.course) << qPrintable(what);
        EXPECT_EQ(request.value()->period.from, c.period.from) << qPrintable(what);
        EXPECT_EQ(request.value()->period.to, c.period.to) << qPrintable(what);
        EXPECT_EQ(request.value()->pupil, c.pupil) << qPrintable(what);
    }
}

// The installed way: the launcher, from another folder, with no display at all.
TEST(ClassReportCommand, TheTeacherLauncherWritesTheExportAndTheOverviewWithoutADisplay)
{
    // One section with one exercise keeps the exported table short enough to compare its last two
    // rows whole.
    ScratchClass scratch({{QStringLiteral("Семья"), {QStringLiteral("Текст")}}});
    scratch.addPupil({QStringLiteral("Иванов"), QStringLiteral("Петя"), QStringLiteral("Ivanov"),
                      {{{1, 1}, storedResult(KindResPercentPassed, 88, 12)}}});
    ASSERT_TRUE(scratch.open());
    scratch.addTeacherProgramFiles();

    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    // Runs the launcher to its end and expects status 0. It is given the course explicitly, and
    // its report arguments follow.
    const auto launch = [&](const QStringList &arguments) {
        QProcess launcher;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removed so that neither a display nor a course chosen in the tester's session can
        // influence the run.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "MIRVELL_COURSE"})
            environment.remove(QString::fromLatin1(name));
        // Points at a file this test never creates, which keeps the tester's own settings out of
        // the result.
        environment.insert(QStringLiteral("MIRVELL_CLASSROOM_SETTINGS"), elsewhere.filePath(QStringLiteral("none.conf")));
        launcher.setProcessEnvironment(environment);
        // The relative names given below must end up in this folder, not in the course or where
        // the test itself runs.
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
    // The exercise stored as 88% on day 12 gives mark 4 and the date 12.12.2026. The section has
    // no record of its own, so its row only counts finished exercises, 1 of 1, and leaves mark and
    // date empty.
    EXPECT_TRUE(table.endsWith("Иванов;Петя;1;Семья;1;Текст;Выполнено 88%;4;12.12.2026;;;\r\n"
                               "Иванов;Петя;1;Семья;;Раздел целиком;Сделано 1 из 1;;;;;\r\n"))
        << table.toStdString();

    launch({QStringLiteral("--overview=class.pdf")});
    QFile pdf(elsewhere.filePath(QStringLiteral("class.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Only the PDF signature is checked: it proves that a document was produced, not what it says.
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
}

// From a terminal, as the teacher runs them: the marks and the report on one pupil, and
// what the program says to a wrong command line (status 2) or a pupil the list does not
// have (status 1). Nothing is written then.
TEST(ClassReportCommand, TheTeacherLauncherWritesTheMarksAndThePupilReportOrSaysWhatIsWrong)
{
    ScratchClass scratch({{QStringLiteral("Семья"), {QStringLiteral("Текст")}}});
    TRecReport section = storedResult(KindResPercentPassed, 88);
    // Zero dates leave the exercise's day, the 12th, as the only date by which a period can
    // include or exclude the section's mark.
    section.DateBegin = section.DateEnd = 0;
    scratch.addPupil({QStringLiteral("Иванов"), QStringLiteral("Петя"), QStringLiteral("Ivanov"),
                      {{{1, 0}, section}, {{1, 1}, storedResult(KindResPercentPassed, 88, 12)}}});
    ASSERT_TRUE(scratch.open());
    scratch.addTeacherProgramFiles();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());

    struct Case {
        QStringList arguments;
        int status;
        const char *said; // on standard output (status 0) or standard error
        // An empty name skips the look at the file; otherwise the name is taken relative to the
        // working folder.
        const char *file;
        QByteArray starts; // the file's first bytes; empty: no file
    };
    // The first two rows differ in the period only: from 1 to 31 December includes the 12th and
    // yields mark 4, from the 13th on yields an empty mark but still a file and status 0.
    // 2026-02-30 is refused because February has no such day. In the last row the file looked for
    // is named after the pupil, which would catch a name taken for a file name.
    const Case cases[] = {
        {{"--marks", "marks.csv", "--from", "2026-12-01", "--to", "2026-12-31"}, 0, "mirvell-teacher: Оценки для журнала записаны: ",
         "marks.csv", "\xEF\xBB\xBFИмя в журнале;Имя для ученика;1. Семья\r\nИванов;Петя;4\r\n"},
        {{"--marks", "later.csv", "--from", "2026-12-13"}, 0, "mirvell-teacher: Оценки для журнала записаны: ", "later.csv",
         "\xEF\xBB\xBFИмя в журнале;Имя для ученика;1. Семья\r\nИванов;Петя;\r\n"},
        {{"--pupil-report", "Иванов", "pupil.pdf"}, 0, "mirvell-teacher: Отчёт об ученике записан: ", "pupil.pdf", "%PDF-"},
        {{"--pupil-report", "Сидоров", "other.pdf"}, 1,
         "mirvell-teacher: Ученика «Сидоров» нет в списке учеников (UserList.dat).", "other.pdf", {}},
        {{"--marks", "bad.csv", "--from", "2026-02-30"}, 2,
         "mirvell-teacher: После --from нужна дата в виде ГГГГ-ММ-ДД (например 2026-09-01), а не «2026-02-30».", "bad.csv", {}},
        {{"--marks", "bad.csv", "--from", "2026-12-31", "--to", "2026-12-01"}, 2,
         "mirvell-teacher: Начало периода (31.12.2026) позже его конца (01.12.2026).", "bad.csv", {}},
        {{"--marks"}, 2, "mirvell-teacher: После --marks нужно имя файла.", "", {}},
        {{"--pupil-report", "Иванов"}, 2, "mirvell-teacher: После --pupil-report нужны имя ученика (как в журнале) и имя файла.",
         "Иванов", {}},
    };
    for (const Case &c : cases) {
        const QString what = c.arguments.join(u' ');
        QProcess launcher;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "MIRVELL_COURSE"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("MIRVELL_CLASSROOM_SETTINGS"), elsewhere.filePath(QStringLiteral("none.conf")));
        launcher.setProcessEnvironment(environment);
        launcher.setWorkingDirectory(elsewhere.path());
        launcher.start(QStringLiteral(TEACHER_LAUNCHER), QStringList{QStringLiteral("--course"), scratch.course().path()} + c.arguments);
        ASSERT_TRUE(launcher.waitForFinished(60000)) << qPrintable(what);
        // A result is announced on standard output and a refusal on standard error, so a message
        // on the wrong stream fails the check below.
        const QString output = QString::fromUtf8(c.status == 0 ? launcher.readAllStandardOutput() : launcher.readAllStandardError());
        EXPECT_EQ(launcher.exitCode(), c.status) << qPrintable(what) << "\n" << qPrintable(output);
        // A part is enough, since the message about a written file goes on with its path.
        EXPECT_TRUE(output.contains(QString::fromUtf8(c.said))) << qPrintable(what) << "\n" << qPrintable(output);
        if (!*c.file)
            continue;
        // The folder is shared by all the cases, so a file expected to be absent must have a name
        // that no successful case writes; "bad.csv" can serve twice because both of its cases are
        // refused.
        QFile written(elsewhere.filePath(QString::fromUtf8(c.file)));
        if (c.starts.isEmpty()) {
            EXPECT_FALSE(written.exists()) << qPrintable(what);
            continue;
        }
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << qPrintable(what);
        // The marks tables are given in full, header and single row, while the report is
        // recognised by its PDF signature alone.
        EXPECT_TRUE(written.readAll().startsWith(c.starts)) << qPrintable(what);
    }
}

// The options are documented in two places, the launcher and the program, and this keeps the two
// texts in step.
TEST(ClassReportCommand, TheHelpOfBothProgramsNamesTheMarksAndThePupilsReport)
{
    // The program is looked for in the launcher's own folder, so the two have to be built or
    // installed side by side.
    const QDir programs = QFileInfo(QStringLiteral(TEACHER_LAUNCHER)).dir();
    for (const QString &program : {QStringLiteral(TEACHER_LAUNCHER), programs.filePath(QStringLiteral("TeacherHost"))}) {
        QProcess process;
        process.start(program, {QStringLiteral("--help")});
        ASSERT_TRUE(process.waitForFinished(60000)) << qPrintable(program);
        EXPECT_EQ(process.exitCode(), 0) << qPrintable(program);
        const QString help = QString::fromUtf8(process.readAllStandardOutput());
        // The whole usage text is compared, placeholders and brackets included, so rewording it in
        // one program only makes this fail.
        for (const char *option : {"--marks ФАЙЛ.csv [--from ГГГГ-ММ-ДД] [--to ГГГГ-ММ-ДД]", "--pupil-report ИМЯ ФАЙЛ.pdf"})
            EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << qPrintable(program) << " lacks " << option << ":\n" << qPrintable(help);
    }
}

} // namespace
