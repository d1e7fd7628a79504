#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace platform {

// Style bits of the system message box that the course uses.
enum MessageBoxStyle : std::uint32_t {
    MessageBoxIconError = 16,
    MessageBoxIconQuestion = 32,
    MessageBoxIconWarning = 48,
    MessageBoxIconInformation = 64,
    MessageBoxIconMask = 0xF0,
};

// The system message box's answer for its OK button.
inline constexpr int MessageBoxOk = 1;

struct MessageBoxRequest {
    std::uintptr_t owner = 0; // window handle, 0 for none
    QString text;
    QString caption;
    std::uint32_t style = 0;
};

// Shows a modal message box with an OK button over the owner window (or none) and
// returns the button pressed.
int showMessageBox(const MessageBoxRequest &request);

// Tests install a function that records the request and answers it.
std::function<int(const MessageBoxRequest &)> &messageBoxBackend();

} // namespace platform
