#include "WindowHandle.h"

#include <QApplication>
#include <QWidget>

namespace platform {

std::uintptr_t handleOf(QWidget *widget)
{
    return reinterpret_cast<std::uintptr_t>(widget);
}

QWidget *widgetOf(std::uintptr_t handle)
{
    if (handle == 0)
        return nullptr;
    // A handle from outside is checked against the live widgets before it is used.
    for (QWidget *widget : QApplication::allWidgets()) {
        if (handleOf(widget) == handle)
            return widget;
    }
    return nullptr;
}

} // namespace platform
