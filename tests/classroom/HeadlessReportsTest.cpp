// The teacher's reports from a terminal never open the display: not even when DISPLAY names
// an X server that is not running (a terminal left from a session that has ended, a server
// reached over ssh with its DISPLAY kept), where a window program would end at once.

#include "ScratchClass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A display number no X server of this machine listens on.
QString deadDisplay()
{
    for (int number = 87;; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
}

TEST(HeadlessReports, EveryReportIsWrittenWhileDisplayNamesAServerThatIsNotRunning)
{
    ScratchClass scratch({{QStringLiteral("Семья"), {QStringLiteral("Текст")}}});
    scratch.addPupil({QStringLiteral("Иванов"), QStringLiteral("Петя"), QStringLiteral("Ivanov"),
                      {{{1, 1}, storedResult(KindResPercentPassed, 88, 12)}}});
    ASSERT_TRUE(scratch.open());
    scratch.addTeacherProgramFiles();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());

    const QString teacherHost = QFileInfo(QStringLiteral(TEACHER_LAUNCHER)).dir().filePath(QStringLiteral("TeacherHost"));
    const struct {
        const char *report;
        QStringList arguments; // the file last
        QByteArray starts;
    } reports[] = {
        {"export", {QStringLiteral("--export")}, "\xEF\xBB\xBF"},
        {"overview", {QStringLiteral("--overview")}, "%PDF-"},
        {"marks", {QStringLiteral("--marks")}, "\xEF\xBB\xBF"},
        {"pupil's report", {QStringLiteral("--pupil-report"), QStringLiteral("Иванов")}, "%PDF-"},
    };
    const QString display = deadDisplay();
    for (const QString &program : {QStringLiteral(TEACHER_LAUNCHER), teacherHost}) {
        for (const auto &report : reports) {
            const QString file = elsewhere.filePath(QFileInfo(program).fileName() + QStringLiteral("-") + QString::fromUtf8(report.report));
            SCOPED_TRACE(qPrintable(QFileInfo(file).fileName()));
            QProcess teacher;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const char *name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "MIRVELL_COURSE"})
                environment.remove(QString::fromLatin1(name));
            environment.insert(QStringLiteral("DISPLAY"), display);
            environment.insert(QStringLiteral("MIRVELL_CLASSROOM_SETTINGS"), elsewhere.filePath(QStringLiteral("none.conf")));
            teacher.setProcessEnvironment(environment);
            teacher.setWorkingDirectory(elsewhere.path());
            teacher.start(program, QStringList{QStringLiteral("--course"), scratch.course().path()} + report.arguments + QStringList{file});
            ASSERT_TRUE(teacher.waitForFinished(60000));
            EXPECT_EQ(teacher.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(teacher.exitCode(), 0) << teacher.readAllStandardError().toStdString();
            QFile written(file);
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            EXPECT_TRUE(written.readAll().startsWith(report.starts));
        }
    }
}

} // namespace
