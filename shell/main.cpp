// The course shell: the main window, the prompt dialog, then the message loop.

#include "Dlg_OkCancel.h"
#include "F_MainMirvellEng.h"

#include <QApplication>

#include <memory>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // The task bar's text comes from the application's name, which X11 gets as the
    // windows' class. No display name: Qt would append it to every window's caption.
    QApplication::setApplicationName(QStringLiteral("MIRVELLEnglish"));
    QGuiApplication::setDesktopFileName(QStringLiteral("mirvell-english"));

    auto formMain = std::make_unique<TFormMain>();
    const TDlgOkCancel dlgOkCancel; // serves every prompt while it lives

    formMain->show();
    QApplication::exec();
    const int exitCode = formMain->exitCode(); // not 0 when the program ended on a failure

    formMain.reset(); // the shutdown sequence runs as the main window goes
    return exitCode;
}
