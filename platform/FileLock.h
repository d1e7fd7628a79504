#pragma once

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

struct stat;

// An exclusive lock between processes, on this computer or on others that share a network
// folder: a lock file beside what it guards, which names its holder and how long it has
// held it. The holder rewrites that time every RefreshEvery while it holds the lock, from a
// thread of its own, so a lock file that has not changed for StaleAfter was left by a
// process that ended or a computer that went off, whichever computer wrote it, and is
// taken over: a crashed workstation costs the others StaleAfter at most. A lock of this
// computer whose process has ended is taken over at once. Whether a file changed is seen by
// the one who waits, with its own clock, so the computers' clocks need not agree.
//
// Waiting is a matter of the caller: tryLock never blocks, so a window can keep painting
// between tries; lock() tries until its time is over, for callers without a window. Keep
// the one FileLock while waiting: it is what has watched the lock file for StaleAfter.
//
// The lock file holds what QLockFile's holds (process, program, computer, machine and boot
// identity, a line each) and one line more, "held <milliseconds>". It is written whole
// under a staged name, <lock>.XXXXXX, and takes the lock's name by a hard link, so that it
// is never seen half written; a staged file that a killed process left is removed by the
// next holder once it is untouched for StaleAfter.
class FileLock {
public:
    static constexpr std::chrono::milliseconds RefreshEvery{1000};
    static constexpr std::chrono::milliseconds StaleAfter{5000};
    // Long enough for the lock of a holder that went off to become stale, and a little more.
    static constexpr std::chrono::milliseconds UsualWait = StaleAfter + 2 * RefreshEvery;

    enum class Attempt { Taken, Busy, Failed };

    // Who held the lock when it was last found busy.
    struct Holder {
        QString computer; // empty when the file names none (a holder still writing it)
        bool thisComputer = false;
        qint64 process = 0;
        QString program;
        std::optional<std::chrono::milliseconds> heldFor; // as its holder last wrote it
    };

    explicit FileLock(QString lockFile);
    ~FileLock(); // releases the lock

    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // One try, which never waits: Busy while another holder has the lock (see holder()),
    // Failed when the lock file cannot be made (see error()).
    Attempt tryLock();
    // Tries until the lock is taken, a try fails or `waitAtMost` has passed.
    bool lock(std::chrono::milliseconds waitAtMost = UsualWait);
    void unlock();
    bool isLocked() const { return m_held != nullptr; }
    // What the last try found: Busy or Failed after a lock() that gave up.
    Attempt lastAttempt() const { return m_lastAttempt; }

    const QString &fileName() const { return m_fileName; }
    const std::optional<Holder> &holder() const { return m_holder; }
    // The holder in Russian, for a message: «компьютер «ws2», уже 12 с».
    QString holderText() const;
    // Why the last try did not take the lock, in Russian: who holds it, or why the lock
    // file cannot be made, naming the folder.
    const QString &error() const { return m_error; }

private:
    struct Held;
    struct Sighting;

    enum class Found { Busy, Gone, Stale };
    Attempt attemptOnce();
    Attempt create();
    Attempt createInPlace();
    void hold(int descriptor, const struct stat &status, const QByteArray &content);
    void removeStagedLeftovers() const;
    Found judgeExisting();
    bool removeStale(const Sighting &stale);
    std::chrono::milliseconds watchedFor() const;

    QString m_fileName;
    std::unique_ptr<Held> m_held;
    std::unique_ptr<Sighting> m_watched; // the lock file as first seen unchanged, and when
    std::unique_ptr<Sighting> m_guardWatched;
    std::optional<Holder> m_holder;
    QString m_error;
    Attempt m_lastAttempt = Attempt::Busy;
};
