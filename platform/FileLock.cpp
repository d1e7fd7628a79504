#include "FileLock.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <algorithm>

FileLock::FileLock(const QString &lockFile, Timing timing) : m_lock(lockFile), m_timing(timing)
{
    m_lock.setStaleLockTime(timing.staleAfter);
}

bool FileLock::lock()
{
    const QDeadlineTimer deadline(m_timing.waitAtMost, Qt::PreciseTimer);
    qint64 pauseMs = 2;
    for (;;) {
        // tryLock takes over a lock of an ended process or an old one by itself.
        if (m_lock.tryLock(std::chrono::milliseconds::zero()))
            return true;
        if (m_lock.error() == QLockFile::PermissionError) {
            m_error = QStringLiteral("%1: no permission to create the lock file").arg(m_lock.fileName());
            return false;
        }
        if (m_lock.error() != QLockFile::LockFailedError) {
            m_error = QStringLiteral("%1: cannot create the lock file (the folder is gone or the disk full)").arg(m_lock.fileName());
            return false;
        }
        if (takeOverUnwrittenLock())
            continue;
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("%1: %2 still holds the lock after %3 s")
                          .arg(m_lock.fileName(), holder())
                          .arg(m_timing.waitAtMost.count() / 1000.0);
            return false;
        }
        QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(deadline.remainingTime(), 0, pauseMs)));
        pauseMs = std::min<qint64>(pauseMs * 2, 100);
    }
}

bool FileLock::takeOverUnwrittenLock()
{
    const auto unwritten = [this] {
        if (m_lock.getLockInfo(nullptr, nullptr, nullptr))
            return false;
        const QDateTime modified = QFileInfo(m_lock.fileName()).lastModified();
        return modified.isValid()
            && std::chrono::milliseconds(modified.msecsTo(QDateTime::currentDateTimeUtc())) > m_timing.unwrittenAfter;
    };
    if (!unwritten())
        return false;
    // The same guard QLockFile takes before removing a stale lock, so that no two
    // processes remove one each and the second removes the first one's new lock.
    QLockFile removal(m_lock.fileName() + QStringLiteral(".rmlock"));
    if (!removal.tryLock(std::chrono::milliseconds::zero()))
        return false;
    // Removal fails while a live holder keeps the file open with its lock.
    return unwritten() && m_lock.removeStaleLockFile();
}

QString FileLock::holder() const
{
    qint64 pid = 0;
    QString host, application;
    if (!m_lock.getLockInfo(&pid, &host, &application))
        return QStringLiteral("a process that has not written its name yet");
    return QStringLiteral("process %1 (%2) on %3").arg(pid).arg(application, host);
}
