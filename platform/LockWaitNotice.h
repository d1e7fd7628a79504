#pragma once

#include <QRgb>

namespace platform {

// How a program with windows waits for a lock that another process holds (LockWaiting.h):
// its windows go on painting, a notice over the active window says what it waits for and
// how long it may still wait, and the keys and clicks made meanwhile stay in Qt's queue,
// to act in their order once the wait is over. The program's timers wait as well, so that
// nothing of its own runs in the middle of the save or the take that waits.
void installLockWaitNotice();

// The notice's object name, for those who look for it among the widgets.
inline constexpr char LockWaitNoticeName[] = "lockWaitNotice";
// Its background, which only the notice shows: a light yellow, as of a note.
inline constexpr QRgb LockWaitNoticeColour = qRgb(0xFF, 0xF4, 0xD0);

} // namespace platform
