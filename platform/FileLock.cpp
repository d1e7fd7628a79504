#include "FileLock.h"

#include "FileProblem.h"
#include "LeftoverFiles.h"
#include "LockWaiting.h"
#include "SharedFolderModes.h"
#include "WriteRefusal.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QList>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The time held, in milliseconds, always this wide: the refresh rewrites it in place.
constexpr int HeldDigits = 12;
constexpr qsizetype LongestLockFile = 4096;

// Six letters and digits, as the staged names of saved files have: leftovers are told by them.
QByteArray stagingLetters()
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray letters(6, '\0');
    for (char &letter : letters)
        letter = Letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof(Letters) - 1))];
    return letters;
}

QByteArray heldDigits(milliseconds held)
{
    return QByteArray::number(static_cast<qint64>(held.count())).rightJustified(HeldDigits, '0', true);
}

QString programName()
{
    static const QString name = [] {
        QFile comm(QStringLiteral("/proc/self/comm"));
        return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : QString();
    }();
    return name;
}

QByteArray lockFileContent()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + programName().toUtf8() + '\n'
           + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId()
           + '\n' + "held " + heldDigits(milliseconds::zero()) + '\n';
}

// Writes the holder's lines into a lock file just made and gives its status: 0, or the
// error number of what failed.
int writeHolderLines(int descriptor, const QByteArray &content, struct stat &status)
{
    if (::write(descriptor, content.constData(), static_cast<std::size_t>(content.size())) != content.size()
        || ::fstat(descriptor, &status) != 0)
        return errno != 0 ? errno : EIO;
    return 0;
}

// Whether the lock file `name` still names this holder (the same process of the same
// computer and boot), whatever its time held says.
bool namesThisHolder(const QByteArray &name, const QByteArray &holderLines)
{
    QFile file(QFile::decodeName(name));
    return file.open(QIODevice::ReadOnly) && file.read(holderLines.size()) == holderLines;
}

// What a lock file says of its holder. A file that names no process yet (its holder is
// still writing it, or was killed doing so) has no holder.
struct LockFileInfo {
    FileLock::Holder holder;
    bool bootedSince = false; // the holder's computer is this one, started again since
};

std::optional<LockFileInfo> infoOf(const QByteArray &content)
{
    const QList<QByteArray> lines = content.split('\n');
    bool ok = false;
    const qint64 process = lines.value(0).toLongLong(&ok);
    if (!ok || process <= 0 || lines.size() < 4)
        return std::nullopt;
    LockFileInfo info;
    info.holder.process = process;
    info.holder.program = QString::fromUtf8(lines.value(1));
    info.holder.computer = QString::fromUtf8(lines.value(2));
    const QByteArray machine = lines.value(3);
    const QByteArray boot = lines.value(4);
    // The machine's identity where both know one: cloned computers may share a name.
    const QByteArray ourMachine = QSysInfo::machineUniqueId();
    info.holder.thisComputer = !machine.isEmpty() && !ourMachine.isEmpty() ? machine == ourMachine
                                                                          : info.holder.computer == QSysInfo::machineHostName();
    info.bootedSince = info.holder.thisComputer && !boot.isEmpty() && boot != QSysInfo::bootUniqueId();
    if (const QByteArray held = lines.value(5); held.startsWith("held ")) {
        const qint64 count = held.mid(5).toLongLong(&ok);
        if (ok && count >= 0)
            info.holder.heldFor = milliseconds(count);
    }
    return info;
}

bool hasEnded(const LockFileInfo &info)
{
    if (!info.holder.thisComputer)
        return false; // no computer can tell whether a process of another one still runs
    if (info.bootedSince)
        return true;
    return ::kill(static_cast<pid_t>(info.holder.process), 0) != 0 && errno == ESRCH;
}

QString durationText(milliseconds duration)
{
    const qint64 seconds = std::max<qint64>(1, (duration.count() + 500) / 1000);
    if (seconds < 60)
        return QStringLiteral("%1 с").arg(seconds);
    return QStringLiteral("%1 мин %2 с").arg(seconds / 60).arg(seconds % 60);
}

QString creationFailure(const QString &lockFile, int error)
{
    const QString folder = QFileInfo(lockFile).absolutePath();
    if (const QString refused = platform::folderRefusalText(folder, error); !refused.isEmpty())
        return refused;
    if (error == ENOENT || error == ENOTDIR)
        return QStringLiteral("папки «%1» нет").arg(folder);
    return QStringLiteral("в папке «%1» не создаётся файл блокировки «%2»: %3")
        .arg(folder, QFileInfo(lockFile).fileName(), platform::systemErrorText(error));
}

} // namespace

// The lock file as seen at one moment: it has not changed as long as these stay the same.
// Its bytes as well as its time: a network folder may show a file's time as it was seconds
// ago, never its bytes once it is opened afresh.
struct FileLock::Sighting {
    QByteArray content;
    qint64 modified = 0;
    qint64 size = 0;
    ino_t inode = 0;
    Clock::time_point since;

    bool sameFile(const Sighting &other) const
    {
        return content == other.content && modified == other.modified && size == other.size && inode == other.inode;
    }

    // Nothing when there is no such file.
    static std::optional<Sighting> of(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        Sighting seen;
        struct stat status {};
        const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor >= 0) {
            if (::fstat(descriptor, &status) == 0) {
                seen.content.resize(LongestLockFile);
                const ssize_t got = ::pread(descriptor, seen.content.data(), LongestLockFile, 0);
                seen.content.resize(got > 0 ? got : 0);
            }
            ::close(descriptor);
        } else if (errno == ENOENT || ::stat(name.constData(), &status) != 0) {
            return std::nullopt;
        }
        seen.modified = static_cast<qint64>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
        seen.size = status.st_size;
        seen.inode = status.st_ino;
        seen.since = Clock::now();
        return seen;
    }
};

// The lock file while held, and the thread that rewrites its time held.
struct FileLock::Held {
    int descriptor = -1;
    dev_t device = 0;
    ino_t inode = 0;
    off_t heldAt = 0;
    QByteArray holderLines; // the file's content before the time held: who holds it
    Clock::time_point since = Clock::now();
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::thread refresher;

    void refresh()
    {
        std::unique_lock guard(mutex);
        while (!wake.wait_for(guard, RefreshEvery, [this] { return stopping; })) {
            guard.unlock();
            const QByteArray held = heldDigits(std::chrono::duration_cast<milliseconds>(Clock::now() - since));
            // Synced, so that a network folder shows the change to the others at once.
            if (::pwrite(descriptor, held.constData(), static_cast<std::size_t>(held.size()), heldAt) == held.size())
                ::fdatasync(descriptor);
            guard.lock();
        }
    }
};

FileLock::FileLock(QString lockFile) : m_fileName(std::move(lockFile)) {}

FileLock::~FileLock()
{
    unlock();
}

FileLock::Attempt FileLock::tryLock()
{
    m_lastAttempt = m_held ? Attempt::Taken : attemptOnce();
    return m_lastAttempt;
}

FileLock::Attempt FileLock::attemptOnce()
{
    // A stale or vanished lock is followed by another try at once, a few at most: each
    // one that fails again was taken by another process meanwhile.
    for (int turn = 0; turn < 3; ++turn) {
        const Attempt created = create();
        if (created != Attempt::Busy)
            return created;
        if (judgeExisting() == Found::Busy)
            break;
    }
    m_error = QStringLiteral("файл блокировки «%1» занят: его держит %2").arg(m_fileName, holderText());
    return Attempt::Busy;
}

bool FileLock::lock(milliseconds waitAtMost)
{
    const QDeadlineTimer deadline(waitAtMost, Qt::PreciseTimer);
    platform::LockWaiting waiting(*this, deadline);
    qint64 pauseMs = 2;
    for (;;) {
        const Attempt attempt = tryLock();
        if (attempt != Attempt::Busy)
            return attempt == Attempt::Taken;
        if (deadline.hasExpired())
            return false;
        waiting.pause(milliseconds(std::clamp<qint64>(deadline.remainingTime(), 0, pauseMs)));
        pauseMs = std::min<qint64>(pauseMs * 2, 100);
    }
}

// Written whole under a name of its own first, then given the lock's name by a hard link,
// which fails when the lock is there: no other process ever finds the lock file half
// written. Where the folder takes no hard links, the lock file is made in place.
FileLock::Attempt FileLock::create()
{
    const QByteArray name = QFile::encodeName(m_fileName);
    const auto failed = [this](int error) {
        m_error = creationFailure(m_fileName, error);
        m_holder.reset();
        return Attempt::Failed;
    };
    QByteArray staged;
    int descriptor = -1;
    for (int turn = 0; descriptor < 0; ++turn) {
        staged = name + '.' + stagingLetters();
        descriptor = ::open(staged.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && (errno != EEXIST || turn == 9))
            return failed(errno);
    }
    const QByteArray content = lockFileContent();
    struct stat status {};
    if (const int error = writeHolderLines(descriptor, content, status); error != 0) {
        ::close(descriptor);
        ::unlink(staged.constData());
        return failed(error);
    }
    platform::shareLikeItsFolder(descriptor, m_fileName);
    // Locked as well, so that a process of this computer never removes a live holder's file.
    ::flock(descriptor, LOCK_EX | LOCK_NB);
    const bool linked = ::link(staged.constData(), name.constData()) == 0;
    const int linkError = errno;
    ::unlink(staged.constData());
    if (!linked) {
        // A network folder may report a link it made as failed: the file then has two names.
        struct stat after {};
        const bool madeAllTheSame = ::fstat(descriptor, &after) == 0 && after.st_nlink == 2;
        if (!madeAllTheSame) {
            ::close(descriptor);
            if (linkError == EEXIST)
                return Attempt::Busy;
            if (linkError == EPERM || linkError == EOPNOTSUPP || linkError == ENOSYS)
                return createInPlace();
            return failed(linkError);
        }
    }
    // The lock's own name, as the folder tells it: a network folder may give the second name
    // an identity of its own.
    struct stat named {};
    if (::stat(name.constData(), &named) == 0)
        status = named;
    hold(descriptor, status, content);
    return Attempt::Taken;
}

FileLock::Attempt FileLock::createInPlace()
{
    const QByteArray name = QFile::encodeName(m_fileName);
    const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        if (errno == EEXIST)
            return Attempt::Busy;
        m_error = creationFailure(m_fileName, errno);
        m_holder.reset();
        return Attempt::Failed;
    }
    ::flock(descriptor, LOCK_EX | LOCK_NB);
    const QByteArray content = lockFileContent();
    struct stat status {};
    if (const int error = writeHolderLines(descriptor, content, status); error != 0) {
        ::close(descriptor);
        ::unlink(name.constData());
        m_error = creationFailure(m_fileName, error);
        m_holder.reset();
        return Attempt::Failed;
    }
    platform::shareLikeItsFolder(descriptor, m_fileName);
    hold(descriptor, status, content);
    return Attempt::Taken;
}

void FileLock::hold(int descriptor, const struct stat &status, const QByteArray &content)
{
    m_held = std::make_unique<Held>();
    m_held->descriptor = descriptor;
    m_held->device = status.st_dev;
    m_held->inode = status.st_ino;
    m_held->heldAt = static_cast<off_t>(content.size() - 1 - HeldDigits);
    m_held->holderLines = content.left(m_held->heldAt);
    m_held->refresher = std::thread([held = m_held.get()] { held->refresh(); });
    m_watched.reset();
    m_guardWatched.reset();
    m_holder.reset();
    m_error.clear();
    removeStagedLeftovers();
}

// The staged lock files of processes killed before they gave them the lock's name.
void FileLock::removeStagedLeftovers() const
{
    const QFileInfo lock(m_fileName);
    const QDir folder = lock.dir();
    const QStringList staged = folder.entryList({lock.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
    for (const QString &name : staged) {
        if (platform::untouchedForStaleTime(folder.filePath(name)) && QFile::remove(folder.filePath(name)))
            std::fprintf(stderr, "%s: removed, left by a process killed while it took the lock\n",
                         qPrintable(folder.filePath(name)));
    }
}

FileLock::Found FileLock::judgeExisting()
{
    std::optional<Sighting> seen = Sighting::of(m_fileName);
    if (!seen)
        return Found::Gone;
    const std::optional<LockFileInfo> info = infoOf(seen->content);
    m_holder = info ? std::optional(info->holder) : std::nullopt;
    if (info && hasEnded(*info))
        return removeStale(*seen) ? Found::Stale : Found::Busy;
    if (!m_watched || !m_watched->sameFile(*seen)) {
        m_watched = std::make_unique<Sighting>(std::move(*seen));
        return Found::Busy;
    }
    if (Clock::now() - m_watched->since >= StaleAfter)
        return removeStale(*seen) ? Found::Stale : Found::Busy;
    return Found::Busy;
}

// Under a guard of its own, so that of two processes that found the lock stale the second
// does not remove the lock the first one has made since.
bool FileLock::removeStale(const Sighting &stale)
{
    const QString guardName = m_fileName + QStringLiteral(".rmlock");
    const QByteArray guardFile = QFile::encodeName(guardName);
    const int guard = ::open(guardFile.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (guard < 0) {
        // A guard is held for a moment; one that stays unchanged was left by a process
        // killed while it removed a lock.
        if (std::optional<Sighting> seen = Sighting::of(guardName)) {
            if (!m_guardWatched || !m_guardWatched->sameFile(*seen))
                m_guardWatched = std::make_unique<Sighting>(std::move(*seen));
            else if (Clock::now() - m_guardWatched->since >= StaleAfter && ::unlink(guardFile.constData()) == 0)
                m_guardWatched.reset();
        }
        return false;
    }
    platform::shareLikeItsFolder(guard, guardName);
    bool removed = false;
    const QByteArray name = QFile::encodeName(m_fileName);
    if (const std::optional<Sighting> again = Sighting::of(m_fileName); !again) {
        removed = true;
    } else if (again->sameFile(stale)) {
        const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        // A live holder of this computer (or of any, where the network folder shares such
        // locks) keeps its file locked.
        const bool free = descriptor >= 0 && (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK);
        removed = free && ::unlink(name.constData()) == 0;
        if (descriptor >= 0)
            ::close(descriptor);
        if (removed)
            std::fprintf(stderr, "%s: taken over from %s, which left it\n", qPrintable(m_fileName), qPrintable(holderText()));
    }
    ::close(guard);
    ::unlink(guardFile.constData());
    m_watched.reset();
    return removed;
}

void FileLock::unlock()
{
    if (!m_held)
        return;
    {
        std::lock_guard guard(m_held->mutex);
        m_held->stopping = true;
    }
    m_held->wake.notify_all();
    m_held->refresher.join();
    const QByteArray name = QFile::encodeName(m_fileName);
    struct stat status {};
    // Only the file this lock made: one that another process made after taking this
    // one over as stale is that process's.
    const bool sameFile = ::stat(name.constData(), &status) == 0 && status.st_dev == m_held->device
                          && status.st_ino == m_held->inode;
    if (sameFile || namesThisHolder(name, m_held->holderLines))
        ::unlink(name.constData());
    else
        std::fprintf(stderr, "%s: the lock was taken over by another process while it was held\n", qPrintable(m_fileName));
    ::close(m_held->descriptor);
    m_held.reset();
}

milliseconds FileLock::watchedFor() const
{
    return m_watched ? std::chrono::duration_cast<milliseconds>(Clock::now() - m_watched->since) : milliseconds::zero();
}

QString FileLock::holderText() const
{
    QString who;
    if (!m_holder)
        who = QStringLiteral("программа, которая ещё не записала, кто она");
    else if (m_holder->thisComputer)
        who = QStringLiteral("другая программа на этом компьютере (%1)").arg(m_holder->program);
    else
        who = QStringLiteral("компьютер «%1»").arg(m_holder->computer);
    // The time held as the holder wrote it, and since then as this process has watched.
    const milliseconds held = m_holder && m_holder->heldFor ? *m_holder->heldFor + watchedFor() : watchedFor();
    if (held > milliseconds::zero())
        who += QStringLiteral(" (уже %1)").arg(durationText(held));
    return who;
}
