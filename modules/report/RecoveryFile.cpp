/*
 * Keeps one pupil's unsaved changes in a file of the recovery folder until a later reading has
 * merged them. The bytes of the file serve as its identity: `read` and `keep` hand them out, and
 * the caller gives them back as `merged`, which tells changes already merged from those another
 * session left since. `keep` and `removeIfMerged` compare and then replace or delete under the
 * lock; `read` takes no lock itself.
 */
#include "RecoveryFile.h"

#include "FileLock.h"
#include "ProgressMerge.h"
#include "RecoveryPlace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using common::Expected;
using common::Outcome;

namespace {

// The state folder is on this computer: its lock is held for a moment only.
constexpr std::chrono::milliseconds RecoveryLockWait = FileLock::UsualWait;

// Both parts of the changes are progress files.
constexpr qint64 MaxRecoveryFileSize = 2 * static_cast<qint64>(MaxProgressFileSize);

// Changes that wait in the file and those of this session: per node the record that
// ended later, on the same day this session's.
SessionChanges combined(SessionChanges waiting, const SessionChanges &mine)
{
    // For example, if (2, 3) waits in the file and this session stored (2, 3) on the same day,
    // this session's record replaces it; if the waiting one ended on a later day, it stays. Nodes
    // found only in the file are kept untouched.
    for (const auto &[node, record] : mine.stored) {
        const auto it = waiting.stored.find(node);
        if (it == waiting.stored.end()) {
            waiting.stored.emplace(node, record);
            // A node without an entry in `asRead` had no result when the session read the report,
            // and that absence is carried over as it is.
            if (const auto read = mine.asRead.find(node); read != mine.asRead.end())
                waiting.asRead.emplace(node, read->second);
        } else if (!endsOnLaterDay(it->second, record)) {
            // Only the record changes: `asRead` keeps what the waiting changes started from, the
            // base for merging both together.
            it->second = record;
        }
    }
    return waiting;
}

// QSaveFile writes to a temporary file and puts it in place at commit, so a failure on the way
// leaves the earlier file whole.
Outcome writeAtomically(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Outcome::failure(QStringLiteral("%1: %2").arg(fileName, file.errorString()));
    return Outcome(std::monostate{});
}

} // namespace

RecoveryFile::RecoveryFile(const QString &pupilFolder) : m_pupilFolder(pupilFolder), m_name(platform::recoveryName(pupilFolder))
{
}

QString RecoveryFile::folder() const
{
    return platform::recoveryFolder();
}

QString RecoveryFile::path() const
{
    return QDir(folder()).filePath(m_name + QStringLiteral(".rep"));
}

QString RecoveryFile::descriptionPath() const
{
    return QDir(folder()).filePath(m_name + QStringLiteral(".txt"));
}

// The lock has a file of its own because the .rep is replaced by each write and removed after a
// merge.
QString RecoveryFile::lockFile() const
{
    return QDir(folder()).filePath(m_name + QStringLiteral(".lock"));
}

std::optional<Expected<SessionChanges>> RecoveryFile::read(FileContent &content) const
{
    using Result = Expected<SessionChanges>;
    content = {};
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists())
            return std::nullopt;
        return Result::failure(QStringLiteral("%1: cannot read: %2").arg(path(), file.errorString()));
    }
    if (file.size() > MaxRecoveryFileSize)
        return Result::failure(QStringLiteral("%1: damaged: %2 bytes long").arg(path()).arg(file.size()));
    const QByteArray bytes = file.read(file.size() + 1);
    if (file.error() != QFileDevice::NoError)
        return Result::failure(QStringLiteral("%1: cannot read: %2").arg(path(), file.errorString()));
    // Set before the bytes are parsed, so that `keep` can recognise a damaged file by its content
    // as well.
    content = {true, bytes};
    auto changes = readSessionChanges(bytes);
    if (!changes)
        return Result::failure(QStringLiteral("%1: damaged: %2").arg(path(), changes.error()));
    return changes;
}

Expected<FileContent> RecoveryFile::keep(const SessionChanges &changes, const FileContent &merged,
                                            const QString &reason) const
{
    using Result = Expected<FileContent>;
    // Comes before the lock, whose file lies in this same folder.
    if (!QDir().mkpath(folder()))
        return Result::failure(QStringLiteral("%1: cannot create the folder").arg(folder()));
    FileLock lock(lockFile());
    if (!lock.lock(RecoveryLockWait))
        return Result::failure(lock.error());

    SessionChanges kept = changes;
    FileContent waitingContent;
    // `read` fills `waitingContent` before the comparison looks at it. When the content equals
    // `merged`, this session already has those changes, and the write below may simply replace
    // them.
    if (auto waiting = read(waitingContent); waiting && waitingContent != merged) {
        if (waiting->ok()) {
            kept = combined(std::move(*waiting).value(), changes);
        } else {
            // Kept for a person to look at, out of the way of the next merge.
            const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
            QFile::rename(path(), QDir(folder()).filePath(QStringLiteral("%1.damaged-%2.rep").arg(m_name, stamp)));
        }
    }
    const QByteArray bytes = sessionChangesBytes(kept);
    if (auto written = writeAtomically(path(), bytes); !written)
        return Result::failure(written.error());
    const QString description =
        QStringLiteral("%1\n"
                       "Результаты ученика из этой папки, которые не удалось сохранить %2 (%3).\n"
                       "Они будут добавлены в его отчет при следующем запуске курса для этого ученика на этом компьютере.\n")
            .arg(m_pupilFolder, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), reason);
    // The changes are safe without the description; it only helps a person find the folder.
    writeAtomically(descriptionPath(), description.toUtf8());
    // Exactly the bytes now in the file, so the caller can pass them as `merged` to the next
    // `keep` or to `removeIfMerged`.
    return FileContent{true, bytes};
}

void RecoveryFile::removeIfMerged(const FileContent &merged) const
{
    if (!merged.present)
        return;
    FileLock lock(lockFile());
    // Without the lock the file just stays, to be merged again at a later reading.
    if (!lock.lock(RecoveryLockWait))
        return;
    FileContent current;
    // Another session may have added its changes since the merge; the content then differs and the
    // file must stay.
    if (auto waiting = read(current); waiting && current == merged) {
        QFile::remove(path());
        QFile::remove(descriptionPath());
    }
}
