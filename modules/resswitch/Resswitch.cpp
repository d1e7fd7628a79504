// The display-mode switch: puts the course window into full-screen mode and back. The
// display's own mode is never changed.

#include "ModuleFunctions.h"
#include "WindowHandle.h"

#include <QPointer>
#include <QWidget>

namespace {

struct SwitchedWindow {
    QPointer<QWidget> window;
    Qt::WindowStates previousState;
};
SwitchedWindow switched;

} // namespace

// Any mode value selects the same full-screen mode.
extern "C" bool SetFullscreenMode(WindowHandle owner, std::int32_t /*mode*/)
{
    QWidget *widget = platform::widgetOf(owner);
    if (!widget)
        return false;
    QWidget *window = widget->window();
    if (switched.window != window)
        switched = {window, window->windowState()};
    window->setWindowState(window->windowState() | Qt::WindowFullScreen);
    return true;
}

extern "C" bool SetOldScreenMode()
{
    if (switched.window)
        switched.window->setWindowState(switched.previousState);
    switched = {};
    return true;
}
