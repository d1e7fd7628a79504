#pragma once

#include "MessageBox.h"
#include "Pause.h"
#include "ScopedBackend.h"
#include "Sound.h"

#include <QString>

#include <chrono>
#include <functional>
#include <vector>

// The real shell with nobody at the screen: every message box is noted and answered OK,
// the entry's sound and the runner's pause are skipped. Everything else is real.
struct UnattendedShell {
    std::vector<QString> messages;
    platform::ScopedBackend<std::function<int(const platform::MessageBoxRequest &)>> boxes{
        platform::messageBoxBackend(), [this](const platform::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return platform::MessageBoxOk;
        }};
    platform::ScopedBackend<std::function<void(const QString &)>> quiet{platform::soundBackend(),
                                                                       [](const QString &) {}};
    platform::ScopedBackend<std::function<void(std::chrono::milliseconds)>> noWait{
        platform::pauseBackend(), [](std::chrono::milliseconds) {}};
};
