/*
 * Makes one report from the command line, with no window shown, telling of success on stdout and
 * of failure on stderr. readClassReportRequest turns the arguments into a single request and opens
 * nothing. runClassReportIfAsked then enters the course folder, opens the course database and
 * after it the user list, has makeReport write the file, and closes both. An empty answer leaves
 * the caller to go on without a report.
 */
#include "ClassReportCommand.h"

#include "AnswerLogSummaries.h"
#include "ClassExport.h"
#include "ClassOverview.h"
#include "ModuleFunctions.h"
#include "PupilReportPdf.h"
#include "RegisterMarks.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

using Request = std::optional<ClassReportRequest>;

void say(FILE *stream, const QString &text)
{
    // The text goes in as an argument, not as the format, so a percent sign in a file name prints
    // as it is.
    std::fprintf(stream, "mirvell-teacher: %s\n", qPrintable(text));
}

// Writes the report; what to say once it is written, with a place for the file.
std::pair<common::Outcome, QString> makeReport(const ClassReportRequest &report)
{
    using Kind = ClassReportRequest::Kind;
    // The file is written while the pair is being built. The text comes back on failure too; the
    // caller uses it only after a success.
    switch (report.kind) {
    case Kind::Export:
        return {exportClassResults(report.file, answerLogSummaries), QStringLiteral("Таблица результатов записана: %1")};
    case Kind::Overview:
        return {exportClassOverview(report.file), QStringLiteral("Обзор класса записан: %1")};
    case Kind::Marks:
        return {exportRegisterMarks(report.file, report.period), QStringLiteral("Оценки для журнала записаны: %1")};
    case Kind::PupilReport:
        break;
    }
    return {exportPupilReport(report.file, report.pupil), QStringLiteral("Отчёт об ученике записан: %1")};
}

} // namespace

common::Expected<Request> readClassReportRequest(const QStringList &arguments)
{
    using Result = common::Expected<Request>;
    using Kind = ClassReportRequest::Kind;
    Request request;
    QString courseFolder;
    QDate from, to;
    QString periodOption; // the first of --from and --to given
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // The option's value, empty when it is missing: at the end, or where the next
        // option stands instead.
        const auto valueOf = [&](const QString &option) -> std::optional<QString> {
            // --export=a.csv gives a.csv; --export= gives an empty value, which is treated as a
            // missing one.
            if (argument.startsWith(option + u'='))
                return argument.mid(option.size() + 1);
            // nullopt says that the argument is some other option, an empty text that it is this
            // one without a value.
            if (argument != option)
                return std::nullopt;
            // Taking the next argument moves i on, so the loop does not meet the value again as an
            // option. argument stays bound to its own element and still holds the option's name. A
            // value that itself starts with two dashes has to be given with an equals sign.
            if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--")))
                return arguments[++i];
            return QString();
        };
        const auto nextValue = [&]() -> QString {
            if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--")))
                return arguments[++i];
            return {};
        };
        const auto setRequest = [&](ClassReportRequest made) -> std::optional<QString> {
            // A second report fails even when it is the same option again, as in --export a.csv
            // --export b.csv.
            if (request)
                return QStringLiteral("За один запуск можно сделать одно: --export, --overview, --marks или --pupil-report.");
            request = std::move(made);
            return std::nullopt;
        };

        const std::pair<QString, Kind> fileReports[] = {
            {QStringLiteral("--export"), Kind::Export},
            {QStringLiteral("--overview"), Kind::Overview},
            {QStringLiteral("--marks"), Kind::Marks},
        };
        // A continue in the inner loop only goes on to the next report option, so known carries
        // the match out to the loop over the arguments.
        bool known = false;
        for (const auto &[option, kind] : fileReports) {
            const auto file = valueOf(option);
            if (!file)
                continue;
            known = true;
            if (file->isEmpty())
                return Result::failure(QStringLiteral("После %1 нужно имя файла.").arg(option));
            // Resolved now, against the folder the program was started in, because the current
            // folder changes before the report is written. Started in /home/a with --export r.csv
            // --course /srv/c, it writes /home/a/r.csv.
            if (const auto twice = setRequest({kind, QFileInfo(*file).absoluteFilePath(), {}, {}, {}}))
                return Result::failure(*twice);
        }
        if (known)
            continue;
        if (const auto pupil = valueOf(QStringLiteral("--pupil-report"))) {
            // valueOf has already taken the name, so nextValue takes the argument after it:
            // --pupil-report NAME r.pdf and --pupil-report=NAME r.pdf read alike. Without a name
            // nothing more is taken.
            const QString file = pupil->isEmpty() ? QString() : nextValue();
            if (file.isEmpty())
                return Result::failure(QStringLiteral("После --pupil-report нужны имя ученика (как в журнале) и имя файла."));
            if (const auto twice = setRequest({Kind::PupilReport, QFileInfo(file).absoluteFilePath(), {}, {}, *pupil}))
                return Result::failure(*twice);
            continue;
        }
        bool dated = false;
        for (QDate *bound : {&from, &to}) {
            const QString option = bound == &from ? QStringLiteral("--from") : QStringLiteral("--to");
            const auto text = valueOf(option);
            if (!text)
                continue;
            dated = true;
            if (text->isEmpty())
                return Result::failure(QStringLiteral("После %1 нужна дата в виде ГГГГ-ММ-ДД.").arg(option));
            const auto date = periodDateOf(option, *text);
            if (!date)
                return Result::failure(date.error());
            *bound = date.value();
            if (periodOption.isEmpty())
                periodOption = option;
        }
        if (dated)
            continue;
        if (const auto folder = valueOf(QStringLiteral("--course"))) {
            if (folder->isEmpty())
                return Result::failure(QStringLiteral("После --course нужна папка курса."));
            courseFolder = QFileInfo(*folder).absoluteFilePath();
            continue;
        }
        return Result::failure(QStringLiteral("Неизвестный параметр «%1». Можно: --export ФАЙЛ.csv, --overview ФАЙЛ.pdf, "
                                              "--marks ФАЙЛ.csv [--from ГГГГ-ММ-ДД] [--to ГГГГ-ММ-ДД], "
                                              "--pupil-report ИМЯ ФАЙЛ.pdf, --course ПАПКА.")
                                   .arg(argument));
    }
    // Checked after the loop, so that the options may come in any order: --from may stand before
    // --marks.
    if (!periodOption.isEmpty() && (!request || request->kind != Kind::Marks))
        return Result::failure(QStringLiteral("%1 задаёт период только для --marks.").arg(periodOption));
    if (request && request->kind == Kind::Marks) {
        // A bound that was not given goes in as an invalid QDate.
        auto period = resultPeriodOf(from, to);
        if (!period)
            return Result::failure(period.error());
        request->period = std::move(period).value();
    }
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
    const QLatin1String reportOptions[] = {QLatin1String("--export"), QLatin1String("--overview"), QLatin1String("--marks"),
                                           QLatin1String("--pupil-report"), QLatin1String("--from"), QLatin1String("--to")};
    // --course is not among these options: alone it asks for no report. --from or --to alone does
    // count, and so gets its error from readClassReportRequest.
    const bool asked = std::any_of(arguments.begin(), arguments.end(), [&](const QString &argument) {
        return std::any_of(std::begin(reportOptions), std::end(reportOptions),
                           [&](QLatin1String option) { return argument == option || argument.startsWith(option + u'='); });
    });
    if (!asked)
        return std::nullopt;
    const auto request = readClassReportRequest(arguments);
    if (!request) {
        say(stderr, request.error());
        return 2;
    }
    if (!request.value())
        return std::nullopt;
    const ClassReportRequest &report = *request.value();

    // A report needs fonts to draw with, not a screen: it is made on a server as well, and
    // beside a DISPLAY that names a server gone away, which Qt's X platform would abort on.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The database and the list are opened by bare file names below, so the course folder has to
    // be the current one first.
    if (!report.courseFolder.isEmpty() && !QDir::setCurrent(report.courseFolder)) {
        say(stderr, QStringLiteral("Папки курса «%1» нет.").arg(report.courseFolder));
        return 1;
    }
    if (DBInit("InitDB.inr", 1) != 0)
        return 1; // the course database has said what is wrong and where
    if (PupilbaseInit("UserList.dat", true) != 0) {
        say(stderr, QStringLiteral("Не удалось открыть список учеников «UserList.dat» в папке «%1».")
                        .arg(QDir::toNativeSeparators(QDir::currentPath())));
        // The course database is already open here, so this early return has to close it.
        DBDestroy();
        return 1;
    }
    const auto [written, done] = makeReport(report);
    // Closed in the reverse order of opening, and before the outcome is looked at, so that a
    // failed report leaves neither open.
    PupilbaseDestroy();
    DBDestroy();
    if (!written) {
        say(stderr, written.error());
        return 1;
    }
    say(stdout, done.arg(report.file));
    return 0;
}
