/*
 * Turns the command line into at most one class report and makes it without showing a window. A
 * cheap look for a report option comes first, then the strict parse, then the run: enter the
 * course folder, open the course database, open the user list, write the file and close both.
 * Without a report the caller gets an empty result and goes on as usual. Exit code 0 means
 * written, 1 that the run failed, 2 that the arguments were wrong.
 */
#include "ClassReportCommand.h"

#include "AnswerLogSummaries.h"
#include "ClassExport.h"
#include "ClassOverview.h"
#include "ModuleFunctions.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

using Request = std::optional<ClassReportRequest>;

void say(FILE *stream, const QString &text)
{
    // The text goes in as an argument, not as the format, so a percent sign in a file name is
    // printed as it is.
    std::fprintf(stream, "mirvell-teacher: %s\n", qPrintable(text));
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

common::Expected<Request> readClassReportRequest(const QStringList &arguments)
{
    using Result = common::Expected<Request>;
    Request request;
    QString courseFolder;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Tells three cases apart: empty optional when the argument is another option, an empty
        // string when the option has no value, otherwise the value. It takes both `--export=a.csv`
        // and `--export a.csv`.
        const auto valueOf = [&](const QString &option) -> std::optional<QString> {
            if (argument.startsWith(option + u'='))
                return argument.mid(option.size() + 1);
            // The second form steps `i` onto the value, so the loop goes on behind it. The next
            // argument is taken whatever it looks like: `--course --export` names a folder called
            // "--export".
            if (argument == option)
                return i + 1 < arguments.size() ? arguments[++i] : QString();
            return std::nullopt;
        };
        const std::pair<QString, ClassReportRequest::Kind> reports[] = {
            {QStringLiteral("--export"), ClassReportRequest::Kind::Export},
            {QStringLiteral("--overview"), ClassReportRequest::Kind::Overview},
        };
        bool known = false;
        for (const auto &[option, kind] : reports) {
            const auto file = valueOf(option);
            if (!file)
                continue;
            known = true;
            if (file->isEmpty())
                return Result::failure(QStringLiteral("После %1 нужно имя файла.").arg(option));
            // Also refuses the same option given twice, since the first one has already filled the
            // request.
            if (request)
                return Result::failure(QStringLiteral("За один запуск можно сделать одно: --export или --overview."));
            // Made absolute here, while the current folder is still the one the user typed the
            // path in; the run changes to the course folder later.
            request = ClassReportRequest{kind, QFileInfo(*file).absoluteFilePath(), {}};
        }
        if (known)
            continue;
        if (const auto folder = valueOf(QStringLiteral("--course"))) {
            if (folder->isEmpty())
                return Result::failure(QStringLiteral("После --course нужна папка курса."));
            courseFolder = QFileInfo(*folder).absoluteFilePath();
            continue;
        }
        return Result::failure(QStringLiteral("Неизвестный параметр «%1». Можно: --export ФАЙЛ.csv, --overview ФАЙЛ.pdf, "
                                              "--course ПАПКА.")
                                   .arg(argument));
    }
    // Filled in after the loop because `--course` may stand before or after the report option.
    // Without a report the folder is dropped and the request stays empty.
    if (request)
        request->courseFolder = courseFolder;
    return request;
}

std::optional<int> runClassReportIfAsked(int &argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Without a report asked for, the arguments stay the windows' own (Qt's options).
    const bool asked = std::any_of(arguments.begin(), arguments.end(), [](const QString &argument) {
        return argument.startsWith(QLatin1String("--export")) || argument.startsWith(QLatin1String("--overview"));
    });
    if (!asked)
        return std::nullopt;
    const auto request = readClassReportRequest(arguments);
    if (!request) {
        say(stderr, request.error());
        return 2;
    }
    // Reached when the report option was only the value of `--course`, so no report was requested
    // after all.
    if (!request.value())
        return std::nullopt;
    const ClassReportRequest &report = *request.value();

    // A report needs fonts to draw with, not a screen: it is made on a server as well.
    if (!hasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while the application object is constructed, so the variable
    // has to be set before this line.
    QApplication application(argc, argv);
    // The database and the user list are opened below by bare file names, which makes the current
    // folder decide which course is read.
    if (!report.courseFolder.isEmpty() && !QDir::setCurrent(report.courseFolder)) {
        say(stderr, QStringLiteral("Папки курса «%1» нет.").arg(report.courseFolder));
        return 1;
    }
    if (DBInit("InitDB.inr", 1) != 0)
        return 1; // the course database has said what is wrong and where
    if (PupilbaseInit("UserList.dat", true) != 0) {
        say(stderr, QStringLiteral("Не удалось открыть список учеников «UserList.dat» в папке «%1».")
                        .arg(QDir::toNativeSeparators(QDir::currentPath())));
        // The database is already open at this point, so this early exit has to close it itself.
        DBDestroy();
        return 1;
    }
    const bool exported = report.kind == ClassReportRequest::Kind::Export;
    const common::Outcome written = exported ? exportClassResults(report.file, answerLogSummaries) : exportClassOverview(report.file);
    // Both are closed, in the reverse order of opening, before the outcome is looked at, so
    // success and failure share the same cleanup.
    PupilbaseDestroy();
    DBDestroy();
    if (!written) {
        say(stderr, written.error());
        return 1;
    }
    say(stdout, (exported ? QStringLiteral("Таблица результатов записана: %1") : QStringLiteral("Обзор класса записан: %1"))
                    .arg(report.file));
    return 0;
}
