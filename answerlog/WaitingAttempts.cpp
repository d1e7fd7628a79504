/*
 * Spools answer-log lines in a file in this computer's recovery folder until a later write can
 * take them. Lines go in by a synced append; on the way out they are read as one block, handed to
 * the caller's writer, and the file is deleted only when that writer succeeds. Both directions
 * hold one lock, a separate file because the data file itself comes and goes.
 */
#include "WaitingAttempts.h"

#include "FileLock.h"
#include "FileProblem.h"
#include "FileSync.h"
#include "RecoveryPlace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using common::Outcome;

WaitingAttempts::WaitingAttempts(const QString &pupilFolder) : m_name(platform::recoveryName(pupilFolder)) {}

QString WaitingAttempts::path() const
{
    return QDir(platform::recoveryFolder()).filePath(m_name + QStringLiteral(".answers.jsonl"));
}

QString WaitingAttempts::lockFile() const
{
    return QDir(platform::recoveryFolder()).filePath(m_name + QStringLiteral(".answers.lock"));
}

Outcome WaitingAttempts::keep(const QByteArray &line) const
{
    if (!QDir().mkpath(platform::recoveryFolder()))
        return Outcome::failure(QStringLiteral("папка «%1» не создаётся").arg(platform::recoveryFolder()));
    FileLock lock(lockFile());
    if (!lock.lock())
        return Outcome::failure(lock.error());
    QFile file(path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(line) != line.size() || !platform::syncFile(file))
        return Outcome::failure(QStringLiteral("файл «%1» не записывается: %2").arg(path(), platform::fileProblemText(file)));
    return Outcome(std::monostate{});
}

Outcome WaitingAttempts::writeWith(const std::function<Outcome(const QByteArray &waitingLines)> &write) const
{
    // Most often nothing waits, and no lock is needed to see it.
    if (!QFileInfo::exists(path()))
        return write({});
    FileLock lock(lockFile());
    // Without the lock the caller's own write still goes ahead, with no waiting lines, and the
    // file stays for a later call.
    if (!lock.lock())
        return write({});
    QFile file(path());
    QByteArray waiting;
    if (file.open(QIODevice::ReadOnly))
        waiting = file.readAll();
    file.close();
    // An append cut short can leave a last line without its feed; closing it keeps the next
    // attempt from running on in the same line.
    if (!waiting.isEmpty() && !waiting.endsWith('\n'))
        waiting.append('\n');
    const Outcome written = write(waiting);
    if (written)
        QFile::remove(path());
    return written;
}
