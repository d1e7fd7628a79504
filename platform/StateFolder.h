#pragma once

#include <QString>

namespace platform {

// The user's folder for state that must outlive a session but is no document of theirs:
// $XDG_STATE_HOME when it is an absolute path, otherwise ~/.local/state.
QString localStateFolder();

} // namespace platform
