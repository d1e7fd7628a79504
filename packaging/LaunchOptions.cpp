/*
 * Reads the start options of the course from the environment and then from the command line, so
 * that an argument overrides the variable of the same meaning. The loop tries the options one
 * after another on each argument; a value may stand after an equals sign or as the next argument,
 * which is then used up. Folder, scale and trial exercise are kept in LaunchOptions itself, while
 * the teacher's options are checked for a value and passed on in `programArguments`. The first
 * mistake ends the reading with a message in Russian for the person.
 */
#include "LaunchOptions.h"

#include <QFileInfo>

#include <utility>

namespace {

using common::Expected;

constexpr double LargestScale = 8.0;

Expected<LaunchOptions> badScale(const QString &scale)
{
    return Expected<LaunchOptions>::failure(
        QStringLiteral("Масштаб «%1» не подходит: нужно auto, off или число от 1 до 8.").arg(scale));
}

// The teacher's reports: the option and its file (empty when it was left out, or when
// another option stands in its place).
template <typename ValueOf>
std::optional<std::pair<QString, QString>> reportOption(const QString &argument, const ValueOf &valueOf)
{
    for (const QString &option : {QStringLiteral("--export"), QStringLiteral("--overview"), QStringLiteral("--marks")}) {
        // Matches the whole name or the name with an equals sign, so that `--exports` is not taken
        // for `--export`.
        if (argument == option || argument.startsWith(option + u'=')) {
            const QString file = valueOf(option).value_or(QString());
            // In `--export --marks`, valueOf has taken `--marks` as the file. An empty value makes
            // the caller report the missing file name instead of writing to a file called
            // `--marks`.
            return std::pair{option, file.startsWith(QLatin1String("--")) ? QString() : file};
        }
    }
    return std::nullopt;
}

// The period of the teacher's marks, `--from DATE` and `--to DATE`: handed on as written,
// the teacher's program reads the dates.
template <typename ValueOf>
std::optional<std::pair<QString, QString>> periodOption(const QString &argument, const ValueOf &valueOf)
{
    for (const QString &option : {QStringLiteral("--from"), QStringLiteral("--to")}) {
        if (argument == option || argument.startsWith(option + u'=')) {
            const QString date = valueOf(option).value_or(QString());
            // As with the reports, an option in the date's place counts as a missing date.
            return std::pair{option, date.startsWith(QLatin1String("--")) ? QString() : date};
        }
    }
    return std::nullopt;
}

} // namespace

// Works on a copy of the options and gives nothing for a scale it cannot use, so the caller's own
// options stay as they were.
std::optional<LaunchOptions> withScale(LaunchOptions options, const QString &scale)
{
    const QString value = scale.trimmed().toLower();
    options.scaleChosen = true;
    // An empty value means auto, so a MIRVELL_SCALE that is set but empty is no error. It still
    // counts as chosen.
    if (value.isEmpty() || value == QLatin1String("auto")) {
        options.scale = LaunchOptions::Scale::Auto;
        return options;
    }
    if (value == QLatin1String("off")) {
        options.scale = LaunchOptions::Scale::Off;
        return options;
    }
    bool number = false;
    const double factor = value.toDouble(&number);
    // Both ends are allowed: 1 and 8 pass, while 0.5 and 8.5 are refused.
    if (!number || factor < 1.0 || factor > LargestScale)
        return std::nullopt;
    options.scale = LaunchOptions::Scale::Fixed;
    options.fixedScale = factor;
    return options;
}

Expected<LaunchOptions> readLaunchOptions(const QStringList &arguments, const QProcessEnvironment &environment)
{
    LaunchOptions options;
    options.courseFolder = environment.value(QStringLiteral("MIRVELL_COURSE"));
    if (environment.contains(QStringLiteral("MIRVELL_SCALE"))) {
        const QString scale = environment.value(QStringLiteral("MIRVELL_SCALE"));
        const auto scaled = withScale(options, scale);
        // A bad scale in the environment stops the start even when the command line names a good
        // one, because the arguments have not been looked at yet.
        if (!scaled)
            return badScale(scale);
        options = *scaled;
    }

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Gives the value of `option` if the current argument is that option. In the form with a
        // space it moves `i` on to the value, so the loop does not see it again, and a second call
        // for the same argument would look one place too far. An option that ends the command line
        // gives nothing.
        const auto valueOf = [&](const QString &option) -> std::optional<QString> {
            if (argument.startsWith(option + u'='))
                return argument.mid(option.size() + 1);
            if (argument == option && i + 1 < arguments.size())
                return arguments[++i];
            return std::nullopt;
        };
        if (const auto folder = valueOf(QStringLiteral("--course"))) {
            options.courseFolder = *folder;
        } else if (const auto scale = valueOf(QStringLiteral("--scale"))) {
            const auto scaled = withScale(options, *scale);
            if (!scaled)
                return badScale(*scale);
            options = *scaled;
        } else if (argument == u"--try" || argument.startsWith(u"--try=")) {
            const QString place = valueOf(QStringLiteral("--try")).value_or(QString());
            if (place.isEmpty())
                return Expected<LaunchOptions>::failure(
                    QStringLiteral("После --try нужно упражнение: номер раздела и номер упражнения в нём через "
                                   "точку, например 2.3."));
            auto read = readExercisePlace(place);
            if (!read)
                return Expected<LaunchOptions>::failure(read.error());
            options.trial = std::move(read).value();
        } else if (const auto report = reportOption(argument, valueOf)) {
            if (report->second.isEmpty())
                return Expected<LaunchOptions>::failure(QStringLiteral("После %1 нужно имя файла.").arg(report->first));
            // Made absolute here, against the current directory, so that the path names the same
            // file wherever the receiving program runs. Options given repeatedly are all passed
            // on, in their order.
            options.programArguments << report->first << QFileInfo(report->second).absoluteFilePath();
        } else if (const auto period = periodOption(argument, valueOf)) {
            if (period->second.isEmpty())
                return Expected<LaunchOptions>::failure(
                    QStringLiteral("После %1 нужна дата в виде ГГГГ-ММ-ДД.").arg(period->first));
            options.programArguments << period->first << period->second;
        } else if (argument == u"--pupil-report" || argument.startsWith(u"--pupil-report=")) {
            const QString pupil = valueOf(QStringLiteral("--pupil-report")).value_or(QString());
            // Looks past the pupil's name, which valueOf may just have used up. For
            // `--pupil-report NAME FILE` at index 0, `i` is now 1 and the file is at 2; for
            // `--pupil-report=NAME FILE`, `i` is still 0 and the file is at 1.
            const bool fileFollows = i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--"));
            if (pupil.isEmpty() || pupil.startsWith(QLatin1String("--")) || !fileFollows)
                return Expected<LaunchOptions>::failure(
                    QStringLiteral("После --pupil-report нужны имя ученика (как в журнале) и имя файла."));
            // The file is used up here, or the next round would take it for a course folder.
            options.programArguments << QStringLiteral("--pupil-report") << pupil
                                     << QFileInfo(arguments[++i]).absoluteFilePath();
        } else if (argument.startsWith(u'-')) {
            return Expected<LaunchOptions>::failure(
                QStringLiteral("Неизвестный параметр «%1». Можно указать папку курса (--course ПАПКА), "
                               "масштаб (--scale auto, off или число) и упражнение для пробы "
                               "(--try РАЗДЕЛ.УПРАЖНЕНИЕ).")
                    .arg(argument));
        } else {
            // A bare argument is the course folder. It sets the same field as `--course`, so
            // whichever comes last counts.
            options.courseFolder = argument;
        }
    }
    return options;
}
