/*
 * Answers a message box request through the installed back end or, without one, through a modal
 * QMessageBox.
 */
#include "MessageBox.h"

#include "BackendSlot.h"
#include "WindowHandle.h"

#include <QMessageBox>

namespace platform {

namespace {

QMessageBox::Icon iconForStyle(std::uint32_t style)
{
    // Only the icon bits count: style 17 is masked to 16 and shows the error icon. A value that
    // matches none of the four, such as 0, shows no icon.
    switch (style & MessageBoxIconMask) {
    case MessageBoxIconError:
        return QMessageBox::Critical;
    case MessageBoxIconQuestion:
        return QMessageBox::Question;
    case MessageBoxIconWarning:
        return QMessageBox::Warning;
    case MessageBoxIconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

std::function<int(const MessageBoxRequest &)> &messageBoxBackend()
{
    return backendSlot<struct MessageBoxService, int(const MessageBoxRequest &)>();
}

int showMessageBox(const MessageBoxRequest &request)
{
    if (const auto &backend = messageBoxBackend())
        return backend(request);
    QMessageBox box(iconForStyle(request.style), request.caption, request.text, QMessageBox::Ok,
                    widgetOf(request.owner));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Closing the box in another way than by its button also counts as OK.
    return MessageBoxOk;
}

} // namespace platform
