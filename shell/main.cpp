// The course shell: the main window, the prompt dialog, then the message loop.

#include "Dlg_OkCancel.h"
#include "F_MainMirvellEng.h"

#include <QApplication>

#include <memory>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MIRVELLEnglish"));
    QApplication::setApplicationDisplayName(QStringLiteral("MIRVELLEnglish"));

    auto formMain = std::make_unique<TFormMain>();
    auto dialog = std::make_unique<TDlgOkCancel>();
    DlgOkCancel = dialog.get();

    formMain->show();
    const int result = QApplication::exec();

    formMain.reset(); // the shutdown sequence runs as the main window goes
    DlgOkCancel = nullptr;
    return result;
}
