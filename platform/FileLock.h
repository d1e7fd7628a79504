#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>

// An exclusive lock between processes, on this machine or others sharing a network
// folder, held as a lock file beside what it guards. It never blocks for good:
// - a lock left by a process of this machine that has ended is taken over at once
//   (the lock file names the process and the machine);
// - a lock left by another machine is taken over once it is older than `staleAfter`
//   (no machine can tell whether a process of another one still runs), so every
//   holder must finish well within that time;
// - a lock file left empty by a holder killed while creating it is taken over once it
//   is older than `unwrittenAfter`, unless a live holder still has it open;
// - otherwise `lock()` gives up after `waitAtMost` and says who holds the lock.
class FileLock {
public:
    struct Timing {
        std::chrono::milliseconds staleAfter;
        std::chrono::milliseconds unwrittenAfter;
        std::chrono::milliseconds waitAtMost;
    };

    FileLock(const QString &lockFile, Timing timing);

    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Released by the destructor.
    bool lock();
    const QString &error() const { return m_error; }

private:
    bool takeOverUnwrittenLock();
    QString holder() const;

    QLockFile m_lock;
    Timing m_timing;
    QString m_error;
};
