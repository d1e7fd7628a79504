#include "ErrorReport.h"

#include "MessageBox.h"
#include "WindowHandle.h"

#include <QApplication>

namespace platform {

void showErrorReport(const QString &text)
{
    QString title = QApplication::applicationDisplayName();
    if (title.isEmpty())
        title = QApplication::applicationName();
    showMessageBox({handleOf(QApplication::activeWindow()), text, title, MessageBoxIconError});
}

void showErrorReport(const std::exception &error)
{
    showErrorReport(QString::fromUtf8(error.what()));
}

bool runEventHandler(const std::function<void()> &handler)
{
    try {
        if (handler)
            handler();
        return true;
    } catch (const std::exception &error) {
        showErrorReport(error);
    } catch (...) {
        // Nothing may leave an event handler into Qt's event loop.
        showErrorReport(QStringLiteral("Неизвестная ошибка."));
    }
    return false;
}

} // namespace platform
