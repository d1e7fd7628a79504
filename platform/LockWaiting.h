#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class FileLock;

namespace platform {

// What a program with windows shows and does while its window thread waits for a lock that
// another process holds (LockWaitNotice.h): between two tries the waiter hands it the time
// to spend. One for each wait, made at the wait's first pause and destroyed when the lock
// is taken or given up.
class LockWaitView {
public:
    virtual ~LockWaitView() = default;
    // Spends `slice`; `left` is what remains of the whole wait (nothing when it has no end),
    // `holder` says who holds the lock (FileLock::holderText()).
    virtual void pause(std::chrono::milliseconds slice, std::optional<std::chrono::milliseconds> left,
                       const QString &holder) = 0;
};

using LockWaitViewMaker = std::function<std::unique_ptr<LockWaitView>()>;
// Installed on the window thread by a program with windows, for the waits of that thread;
// an empty maker puts sleeping back.
void installLockWaitView(LockWaitViewMaker maker);

// One wait for a busy lock, as the waiter's loop sees it: pause() between two tries. On
// the window thread of a program that installed a view the time goes to that view; on any
// other thread, and in programs without windows, the thread sleeps.
class LockWaiting {
public:
    LockWaiting(const FileLock &lock, QDeadlineTimer deadline);
    ~LockWaiting();

    LockWaiting(const LockWaiting &) = delete;
    LockWaiting &operator=(const LockWaiting &) = delete;

    void pause(std::chrono::milliseconds slice);

private:
    const FileLock &m_lock;
    QDeadlineTimer m_deadline;
    std::unique_ptr<LockWaitView> m_view;
    bool m_viewAsked = false;
};

} // namespace platform
