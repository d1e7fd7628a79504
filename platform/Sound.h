#pragma once

#include <QString>
#include <QStringView>

#include <chrono>
#include <functional>

namespace platform {

enum class SoundOutcome {
    Played,        // the clip was played to its end
    NoOutput,      // no sound server, or it failed: nothing was heard
    TimedOut,      // the output did not finish within the clip's length plus the margin
    Alerted,       // the file is missing or not a readable sound: the system's alert sounded
    Recorded,      // an installed back end took the request
};

// How long past the clip's own length a playback may take before the caller goes on.
inline constexpr std::chrono::milliseconds soundDeadlineMargin{750};

// Plays a WAV file named by a course path and returns when it has ended. The caller is
// never held longer than the clip's length plus soundDeadlineMargin, and is not held at
// all when there is no sound server. A missing file sounds the system's alert instead.
SoundOutcome playSound(QStringView coursePath);

// Tests install a function that receives the course path of every request.
std::function<void(const QString &coursePath)> &soundBackend();

} // namespace platform
