/*
 * Reads and changes the due dates stored in the course folder. A change takes the lock, reads the
 * current list, alters one section in memory and replaces the file whole; a failed step ends it
 * with a text for the teacher. Reading alone takes no lock.
 */
#include "DueDatesFile.h"

#include "FileProblem.h"
#include "FolderSync.h"
#include "SharedFolderModes.h"
#include "WriteRefusal.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using common::Expected;
using common::Outcome;

namespace {

// Why the file could not be written: most often the account's missing right to the folder.
QString writeFailure(const QFileDevice &file)
{
    // An empty text means that no refusal was recognised, and the file's own error is told
    // instead.
    const QString refused = platform::fileRefusalText(file.fileName());
    return refused.isEmpty() ? platform::fileProblemText(file) : refused;
}

// Also stands in for a file that does not exist: readList parses it as a comment without dates, so
// the first date set is written beneath it.
const QByteArray NewFileHeader = "# Сроки сдачи разделов: номер раздела, табуляция, дата ГГГГ-ММ-ДД\n";

} // namespace

DueDatesFile::DueDatesFile(QString courseFolder, std::chrono::milliseconds lockWait)
    : m_courseFolder(std::move(courseFolder)), m_lockWait(lockWait)
{
}

QString DueDatesFile::fileName() const
{
    return QDir(m_courseFolder).filePath(QStringLiteral("DueDates.txt"));
}

QString DueDatesFile::lockFile() const
{
    return QDir(m_courseFolder).filePath(QStringLiteral("DueDates.lock"));
}

Expected<DueDateList> DueDatesFile::readList() const
{
    QFile file(fileName());
    // Asked before opening, to tell a missing file from one that cannot be read. The first means
    // no dates; treating the second so would let set overwrite dates it never saw.
    if (!file.exists())
        return DueDateList::read(NewFileHeader, fileName()).value();
    if (!file.open(QIODevice::ReadOnly))
        return Expected<DueDateList>::failure(
            QStringLiteral("Не удалось прочитать файл сроков «%1»: %2").arg(fileName(), platform::fileProblemText(file)));
    return DueDateList::read(file.readAll(), fileName());
}

// No lock is needed here, since write replaces the file in one step and a reader finds either the
// old text or the new.
Expected<std::map<std::int32_t, QDate>> DueDatesFile::read() const
{
    auto list = readList();
    if (!list)
        return Expected<std::map<std::int32_t, QDate>>::failure(list.error());
    return list.value().dates();
}

Outcome DueDatesFile::set(std::int32_t section, QDate due)
{
    // The lock comes before the reading, not just before the writing: two computers that read the
    // same list would each write it with their own change, and the later one would undo the
    // earlier.
    FileLock lock(lockFile());
    if (!lock.lock(m_lockWait)) {
        if (lock.lastAttempt() == FileLock::Attempt::Busy)
            return Outcome::failure(QStringLiteral("Сроки сейчас меняет %1; попробуйте ещё раз через несколько секунд.")
                                        .arg(lock.holderText()));
        return Outcome::failure(QStringLiteral("Срок не записан: %1.").arg(lock.error()));
    }
    // A file with a fault is not written over, so what was typed into it by hand stays for the
    // teacher to correct.
    auto list = readList();
    if (!list)
        return Outcome::failure(list.error() + QStringLiteral(" Срок не записан: исправьте файл в текстовом редакторе."));
    DueDateList changed = std::move(list).value();
    changed.set(section, due);
    return write(changed.bytes());
}

// Whole or not at all, as the pupils' list is written: a crash leaves the old file.
Outcome DueDatesFile::write(const QByteArray &bytes) const
{
    // The bytes go to a temporary file, which takes the real name only at commit; until then the
    // old file is untouched.
    QSaveFile file(fileName());
    const auto failed = [&](const QString &reason) {
        return Outcome::failure(QStringLiteral("Не удалось записать файл сроков «%1», он остался прежним: %2").arg(fileName(), reason));
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(writeFailure(file));
    // Done before commit, because the renamed file keeps the permissions of the temporary one.
    platform::shareLikeItsFolder(file);
    // A short write counts as a failure too. The reason is taken before the cancelling, while the
    // file's error is still that of the write.
    if (file.write(bytes) != bytes.size()) {
        const QString reason = platform::fileProblemText(file);
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit())
        return failed(writeFailure(file));
    if (!platform::syncFolder(m_courseFolder))
        return failed(QStringLiteral("папка курса не записалась на диск"));
    return Outcome(std::monostate{});
}
