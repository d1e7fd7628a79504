#pragma once

#include <cstdint>

class QWidget;

namespace platform {

// Window handles cross the module boundaries as pointer-sized integers.
std::uintptr_t handleOf(QWidget *widget);

// The widget behind a handle, or null for 0 or a handle of no live widget.
QWidget *widgetOf(std::uintptr_t handle);

} // namespace platform
