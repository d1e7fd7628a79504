// The course shell: the main window, the prompt dialog, then the message loop.

#include "Dlg_OkCancel.h"
#include "F_MainMirvellEng.h"
#include "ProgramInformation.h"

#include <QApplication>
#include <QFontDatabase>

#include <memory>
#include <string_view>
#include <thread>

namespace {

constexpr std::string_view Usage =
    "Использование: MirvellEnglish [--help | --version]\n"
    "Курс английского языка для ученика. Программа работает в папке курса (текущей папке):\n"
    "читает там InitDB.inr, UserList.dat и inidisk.ind и хранит успехи учеников в их папках.\n"
    "Обычно её запускает mirvell-english, который выбирает папку курса.\n"
    "\n"
    "  --help     эта справка\n"
    "  --version  версия программы\n";

} // namespace

int main(int argc, char **argv)
{
    if (const auto answered = answerHelpOrVersion(argc, argv, Usage))
        return *answered;
    QApplication application(argc, argv);
    // The task bar's text comes from the application's name, which X11 gets as the
    // windows' class. No display name: Qt would append it to every window's caption.
    QApplication::setApplicationName(QStringLiteral("MIRVELLEnglish"));
    QGuiApplication::setDesktopFileName(QStringLiteral("mirvell-english"));
    // Fontconfig reads its configuration and the list of fonts before the first word is
    // measured, some milliseconds; a helper thread does it while the window is being built.
    // It ends before the application does.
    const std::jthread fontsReady([] { QFontDatabase::families(); });

    auto formMain = std::make_unique<TFormMain>();
    const TDlgOkCancel dlgOkCancel; // serves every prompt while it lives

    formMain->show();
    QApplication::exec();
    const int exitCode = formMain->exitCode(); // not 0 when the program ended on a failure

    formMain.reset(); // the shutdown sequence runs as the main window goes
    return exitCode;
}
