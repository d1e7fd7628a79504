// The course shell: the main window, the prompt dialog, then the message loop.

#include "Dlg_OkCancel.h"
#include "ExercisePlace.h"
#include "F_MainMirvellEng.h"
#include "LockWaitNotice.h"
#include "ProgramInformation.h"
#include "RussianQt.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QIcon>

#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

namespace {

constexpr std::string_view Usage =
    "Использование: MirvellEnglish [--try РАЗДЕЛ.УПРАЖНЕНИЕ] [--help | --version]\n"
    "Курс английского языка для ученика. Программа работает в папке курса (текущей папке):\n"
    "читает там InitDB.inr, UserList.dat и inidisk.ind и хранит успехи учеников в их папках.\n"
    "Обычно её запускает mirvell-english, который выбирает папку курса.\n"
    "\n"
    "  --try РАЗДЕЛ.УПРАЖНЕНИЕ\n"
    "             показать одно упражнение так, как его видит ученик, за пробного ученика,\n"
    "             ничего не записывая в папку курса (разделы и упражнения считаются с 1)\n"
    "  --help     эта справка\n"
    "  --version  версия программы\n";

constexpr int WrongCommandLine = 2;

// The course's icon at every size the program carries, for all of its windows.
QIcon courseIcon()
{
    QIcon icon;
    QDirIterator pictures(QStringLiteral(":/window-icon"), QDir::Files, QDirIterator::Subdirectories);
    while (pictures.hasNext())
        icon.addFile(pictures.next());
    return icon;
}

// `--try SECTION.EXERCISE` or `--try=SECTION.EXERCISE`: nothing when it was not asked for.
// The other arguments are the windows' own (Qt's options).
std::optional<common::Expected<ExercisePlace>> trialAskedFor(int argc, char **argv)
{
    const std::string_view option = "--try";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == option)
            return readExercisePlace(i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString());
        if (argument.starts_with("--try="))
            return readExercisePlace(QString::fromLocal8Bit(argument.substr(option.size() + 1)));
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    if (const auto answered = answerHelpOrVersion(argc, argv, Usage))
        return *answered;
    const auto trial = trialAskedFor(argc, argv);
    if (trial && !*trial) {
        std::fprintf(stderr, "MirvellEnglish: %s\nСправка: MirvellEnglish --help\n", qPrintable(trial->error()));
        return WrongCommandLine;
    }
    QApplication application(argc, argv);
    installRussianQtTranslations(application);
    platform::installLockWaitNotice();
    // The task bar's text comes from the application's name, which X11 gets as the
    // windows' class. No display name: Qt would append it to every window's caption.
    QApplication::setApplicationName(QStringLiteral("MIRVELLEnglish"));
    QGuiApplication::setDesktopFileName(QStringLiteral("mirvell-english"));
    QApplication::setWindowIcon(courseIcon());
    // Fontconfig reads its configuration and the list of fonts before the first word is
    // measured, some milliseconds; a helper thread does it while the window is being built.
    // It ends before the application does.
    const std::jthread fontsReady([] { QFontDatabase::families(); });

    auto formMain = trial ? std::make_unique<TFormMain>(trial->value()) : std::make_unique<TFormMain>();
    const TDlgOkCancel dlgOkCancel; // serves every prompt while it lives

    formMain->show();
    QApplication::exec();
    const int exitCode = formMain->exitCode(); // not 0 when the program ended on a failure

    formMain.reset(); // the shutdown sequence runs as the main window goes
    return exitCode;
}
