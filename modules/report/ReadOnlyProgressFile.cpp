/*
 * Reads a whole progress file without changing it and sorts the outcome into the states that
 * readers tell apart. It goes from opening to status, size limit, bytes and check, and a step that
 * fails returns at once with what was learned so far. So `size` and `modified` are filled in for a
 * damaged file too.
 */
#include "ReadOnlyProgressFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using State = ReadOnlyProgressFile::State;

State stateOfOpenError(int error)
{
    switch (error) {
    case ENOENT:
        return State::Absent;
    case EACCES:
    case EPERM:
        return State::NoAccess;
    default:
        return State::Unreadable;
    }
}

// Closes the descriptor on every return path. Copying is barred because two owners would close the
// same number twice.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

} // namespace

ReadOnlyProgressFile readProgressFileReadOnly(const QString &path)
{
    ReadOnlyProgressFile found;
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        found.error = errno;
        found.state = stateOfOpenError(found.error);
        return found;
    }
    // Asked of the open descriptor, not of the path: size, time and bytes then belong to one file
    // even if a save puts another in its place meanwhile.
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        found.error = S_ISDIR(status.st_mode) ? EISDIR : errno;
        found.state = State::Unreadable;
        return found;
    }
    found.size = status.st_size;
    found.modified = status.st_mtim.tv_sec;
    // Holds for every return below until the check has passed: too large, a failed read or a fault
    // in the bytes.
    found.state = State::Damaged;
    if (static_cast<std::uint64_t>(status.st_size) > MaxProgressFileSize) {
        found.tooLarge = true;
        return found;
    }
    // One byte more than the size shows a file that grew while it was read.
    QByteArray bytes(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t read = ::read(file.get(), bytes.data() + got, static_cast<std::size_t>(bytes.size() - got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0) {
            found.error = errno;
            return found;
        }
        if (read == 0)
            break;
        got += read;
    }
    bytes.truncate(got);
    found.fault = progressFileFault(bytes);
    if (found.fault.kind != ProgressFileFault::Kind::None)
        return found;
    // readProgressFile repeats the check that has just found no fault, so there is a value to
    // take.
    found.records = readProgressFile(bytes).value();
    found.state = State::Good;
    return found;
}
