#pragma once

// What a window manager does for Alt+F4 or a window's close button: it sends the window the
// close command of the window system's protocol (WM_DELETE_WINDOW). The display of the tests
// has no manager, so the tests send it themselves.
namespace xdisplay {

void closeAsAWindowManagerDoes(unsigned long window);

} // namespace xdisplay
