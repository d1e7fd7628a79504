/*
 * Spends the time between two tries for a busy lock: the first pause may get a view from the
 * installed maker, and the wait then uses that view or, without one, plain sleep.
 */
#include "LockWaiting.h"

#include "FileLock.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace platform {

namespace {

// Only ever read and written on the window thread.
LockWaitViewMaker &installedLockWaitView()
{
    static LockWaitViewMaker maker;
    return maker;
}

bool onWindowThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

} // namespace

void installLockWaitView(LockWaitViewMaker maker)
{
    Q_ASSERT(onWindowThread());
    installedLockWaitView() = std::move(maker);
}

LockWaiting::LockWaiting(const FileLock &lock, QDeadlineTimer deadline) : m_lock(lock), m_deadline(deadline) {}

LockWaiting::~LockWaiting() = default;

void LockWaiting::pause(std::chrono::milliseconds slice)
{
    // A negative slice would become a huge sleep once cast to unsigned long.
    slice = std::max(slice, std::chrono::milliseconds::zero());
    if (!m_viewAsked) {
        // Set before the maker runs, so that a null answer also counts and later pauses just
        // sleep.
        m_viewAsked = true;
        // The thread is tested first, so other threads never touch the unguarded maker.
        if (onWindowThread() && installedLockWaitView())
            m_view = installedLockWaitView()();
    }
    if (!m_view) {
        QThread::msleep(static_cast<unsigned long>(slice.count()));
        return;
    }
    std::optional<std::chrono::milliseconds> left;
    if (!m_deadline.isForever())
        left = std::chrono::milliseconds(std::max<qint64>(0, m_deadline.remainingTime()));
    m_view->pause(slice, left, m_lock.holderText());
}

} // namespace platform
