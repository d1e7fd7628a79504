#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace platform {

// The application's standard error report: a message box (error style) over the
// active window, captioned with the application's title, showing the error's text.
void showErrorReport(const QString &text);
void showErrorReport(const std::exception &error);

// Runs an event handler. An error it raises is shown by the standard error report and
// goes no further, so the program carries on with its next event. Returns whether the
// handler finished without an error.
bool runEventHandler(const std::function<void()> &handler);

} // namespace platform
