// The launcher of an installed course: mirvell-english starts the pupils' course, and
// mirvell-teacher the teacher's class journal (the viewer one key away), in the course
// folder (see CourseFolder.h), with the windows scaled to fill the screen (see
// ScreenScale.h). A desktop entry starts it.
//   mirvell-english [--course FOLDER | FOLDER] [--scale auto|off|FACTOR] [--try SECTION.EXERCISE]
//   mirvell-teacher [the same, without --try] [--export FILE.csv | --overview FILE.pdf
//                   | --marks FILE.csv [--from DATE] [--to DATE] | --pupil-report NAME FILE.pdf]
// Exit status: the program's own (0 closed as asked, 1 could not start or, for a try, could
// not run the exercise), 1 when the course folder will not do, 2 for a wrong command line.

#include "CourseFolder.h"
#include "LaunchOptions.h"
#include "ProgramInformation.h"
#include "RussianQt.h"
#include "ScreenScale.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr char Program[] = MIRVELL_LAUNCHED_PROGRAM;
constexpr char Title[] = "MIRVELL English";
constexpr int CouldNotStart = 1;
constexpr int WrongCommandLine = 2;

bool launchesTheTeachersProgram()
{
    return std::string_view(Program) == "TeacherHost";
}

// Decides which application object main makes: a QApplication ends the process when it cannot
// reach a display, while a QCoreApplication runs without one.
bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen");
}

// The teacher's reports open no window, so they never touch the display: a DISPLAY that
// names a server that is gone would end the program before it could write a line.
bool asksForAReport(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const auto options = readLaunchOptions(arguments, QProcessEnvironment::systemEnvironment());
    return options && !options.value().programArguments.isEmpty();
}

// Said on standard error always, and in a window when there is a screen to show it on.
int fail(const QString &text, int status = CouldNotStart)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(text));
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QMessageBox::critical(nullptr, QString::fromLatin1(Title), text);
    return status;
}

// The programs beside the launcher in a build tree, else where the package puts them.
QString programFolder()
{
    const QDir here(QCoreApplication::applicationDirPath());
    if (QFileInfo::exists(here.filePath(QString::fromLatin1(Program))))
        return here.path();
    return QDir::cleanPath(here.filePath(QStringLiteral(MIRVELL_PROGRAMS_FROM_LAUNCHER)));
}

// The installed sample course, or the demo course of a build tree.
QString installedCourse()
{
    const QDir here(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(here.filePath(QStringLiteral(MIRVELL_COURSE_FROM_LAUNCHER)));
    return QFileInfo(installed).isDir() ? installed : QDir::cleanPath(here.filePath(QStringLiteral("../demo")));
}

// The variable replaces the system-wide file; unset and empty are treated alike.
QString classroomSettingsFile()
{
    const QString chosen = qEnvironmentVariable("MIRVELL_CLASSROOM_SETTINGS");
    return chosen.isEmpty() ? QStringLiteral("/etc/mirvell-english/classroom.conf") : chosen;
}

// Gives the text for QT_SCALE_FACTOR, or an empty string when main is to leave that variable
// alone. A fixed factor is passed on even when it is 1, while an automatic one is passed on only
// above 1.
QString scaleFactorFor(const LaunchOptions &options)
{
    if (options.scale == LaunchOptions::Scale::Off)
        return {};
    if (options.scale == LaunchOptions::Scale::Fixed)
        return QString::number(options.fixedScale);
    // Without a graphical application there is no primary screen, and the factor stays 1.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double factor = screen ? courseScaleFor(screen->size()) : 1.0;
    return factor > 1.0 ? QString::number(factor) : QString();
}

std::string usage(std::string_view path)
{
    const std::string launcher(path.substr(path.find_last_of('/') + 1));
    const bool teacher = launchesTheTeachersProgram();
    return std::string("Использование: ") + launcher + " [--course ПАПКА | ПАПКА] [--scale auto|off|ЧИСЛО]"
        + (teacher ? "\n" : " [--try РАЗДЕЛ.УПРАЖНЕНИЕ]\n")
        + (teacher ? "Запускает просмотр результатов учеников для учителя" : "Запускает курс английского языка для учеников")
        + " в папке курса.\n"
          "Папка курса: указанная здесь или в MIRVELL_COURSE, иначе папка класса из\n"
          "/etc/mirvell-english/classroom.conf, иначе своя папка пользователя\n"
          "~/.local/share/mirvell-english/course, которую первый запуск создаёт из курса-образца.\n"
          "\n"
          "  --course ПАПКА  папка курса\n"
          "  --scale auto|off|ЧИСЛО\n"
          "                  увеличение окон: по размеру экрана, без увеличения или число от 1 до 8\n"
        + (teacher ? "  --export ФАЙЛ.csv\n"
                     "                  записать таблицу результатов класса для электронной таблицы\n"
                     "  --overview ФАЙЛ.pdf\n"
                     "                  записать обзор класса для печати\n"
                     "  --marks ФАЙЛ.csv [--from ГГГГ-ММ-ДД] [--to ГГГГ-ММ-ДД]\n"
                     "                  записать оценки разделов для школьного журнала; с --from\n"
                     "                  и --to только разделы, выполненные в эти дни (включительно)\n"
                     "  --pupil-report ИМЯ ФАЙЛ.pdf\n"
                     "                  записать отчёт об ученике для родителей (ИМЯ — как в журнале)\n"
                   : "  --try РАЗДЕЛ.УПРАЖНЕНИЕ\n"
                     "                  проба для автора курса: одно упражнение (например 2.3: раздел 2,\n"
                     "                  упражнение 3, считая с 1) так, как его видит ученик, за пробного\n"
                     "                  ученика; в папку курса ничего не записывается. Код выхода 0 —\n"
                     "                  упражнение прошло и закрыто, 1 — его нельзя показать,\n"
                     "                  2 — ошибка в командной строке\n")
        + "  --help          эта справка\n"
          "  --version       версия программы\n";
}

} // namespace

int main(int argc, char **argv)
{
    if (const auto answered = answerHelpOrVersion(argc, argv, usage(argv[0])))
        return *answered;
    std::unique_ptr<QCoreApplication> application;
    if (hasDisplay() && !asksForAReport(argc, argv))
        application = std::make_unique<QApplication>(argc, argv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());
    installRussianQtTranslations(*application);

    auto options = readLaunchOptions(QCoreApplication::arguments().mid(1), QProcessEnvironment::systemEnvironment());
    if (!options)
        return fail(options.error(), WrongCommandLine);
    LaunchOptions launch = std::move(options).value();
    if (!launch.programArguments.isEmpty() && !launchesTheTeachersProgram())
        return fail(QStringLiteral("Таблицу (--export), обзор класса (--overview), оценки для журнала (--marks) и отчёт "
                                   "об ученике (--pupil-report) делает mirvell-teacher."),
                    WrongCommandLine);
    if (launch.trial && launchesTheTeachersProgram())
        return fail(QStringLiteral("Пробу упражнения (--try) делает mirvell-english."), WrongCommandLine);
    QStringList programArguments = launch.programArguments;
    if (launch.trial)
        programArguments << QStringLiteral("--try") << launch.trial->text();

    const QSettings classroom(classroomSettingsFile(), QSettings::IniFormat);
    if (!launch.scaleChosen && classroom.contains(QStringLiteral("course/scale"))) {
        const QString scale = classroom.value(QStringLiteral("course/scale")).toString();
        const auto scaled = withScale(launch, scale);
        if (!scaled)
            return fail(QStringLiteral("В настройках класса «%1»: масштаб «%2» не подходит.")
                            .arg(classroomSettingsFile(), scale));
        launch = *scaled;
    }

    const CoursePlaces places{
        launch.courseFolder,
        classroom.value(QStringLiteral("course/folder")).toString(),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/mirvell-english/course"),
        installedCourse(),
    };
    const auto folder = chooseCourseFolder(places);
    if (!folder)
        return fail(folder.error());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (const QString factor = scaleFactorFor(launch); !factor.isEmpty())
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.value());
    program.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    QByteArray errors; // kept to explain a program that could not even start
    QObject::connect(&program, &QProcess::readyReadStandardError, [&] {
        const QByteArray chunk = program.readAllStandardError();
        std::fwrite(chunk.constData(), 1, static_cast<std::size_t>(chunk.size()), stderr);
        errors = (errors + chunk).right(4096);
    });
    QObject::connect(&program, &QProcess::finished, application.get(), &QCoreApplication::quit);
    program.start(QDir(programFolder()).filePath(QString::fromLatin1(Program)), programArguments);
    if (!program.waitForStarted())
        return fail(QStringLiteral("Не удалось запустить «%1»: %2").arg(program.program(), program.errorString()));
    QCoreApplication::exec();
    program.waitForFinished();
    const QByteArray rest = program.readAllStandardError();
    std::fwrite(rest.constData(), 1, static_cast<std::size_t>(rest.size()), stderr);
    errors += rest;

    // The system's loader refuses a program one of whose libraries is missing.
    constexpr int LoaderRefused = 127;
    if (program.exitStatus() == QProcess::NormalExit && program.exitCode() == LoaderRefused
        && errors.contains("error while loading shared libraries")) {
        const QByteArray line = errors.mid(errors.indexOf("error while loading")).split('\n').first();
        return fail(QStringLiteral("Курс не запускается: не хватает части программы. Переустановите курс.\n(%1)")
                        .arg(QString::fromLocal8Bit(line)));
    }
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : 1;
}
