/*
 * Shows errors in a message box and keeps exceptions from escaping event handlers. Both the
 * exception overload and the handler wrapper end in the text overload, which builds the request.
 */
#include "ErrorReport.h"

#include "MessageBox.h"
#include "WindowHandle.h"

#include <QApplication>

namespace platform {

void showErrorReport(const QString &text)
{
    showMessageBox({handleOf(QApplication::activeWindow()), text, QApplication::applicationName(), MessageBoxIconError});
}

void showErrorReport(const std::exception &error)
{
    // The text of an exception is read as UTF-8.
    showErrorReport(QString::fromUtf8(error.what()));
}

bool runEventHandler(const std::function<void()> &handler)
{
    try {
        // An empty handler is skipped and counts as success.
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
