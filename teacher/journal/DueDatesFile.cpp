#include "DueDatesFile.h"

#include "FileProblem.h"
#include "FolderSync.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using common::Expected;
using common::Outcome;

namespace {

const QByteArray NewFileHeader = "# Сроки сдачи разделов: номер раздела, табуляция, дата ГГГГ-ММ-ДД\n";

} // namespace

// As the pupils' list: a change takes a moment, and a lock older than a minute was left
// by a computer that went off.
const FileLock::Timing DueDatesFile::DefaultLockTiming{std::chrono::minutes(1), std::chrono::seconds(5),
                                                       std::chrono::seconds(5)};

DueDatesFile::DueDatesFile(QString courseFolder, FileLock::Timing lockTiming)
    : m_courseFolder(std::move(courseFolder)), m_lockTiming(lockTiming)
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
    if (!file.exists())
        return DueDateList::read(NewFileHeader, fileName()).value();
    if (!file.open(QIODevice::ReadOnly))
        return Expected<DueDateList>::failure(
            QStringLiteral("Не удалось прочитать файл сроков «%1»: %2").arg(fileName(), platform::fileProblemText(file)));
    return DueDateList::read(file.readAll(), fileName());
}

Expected<std::map<std::int32_t, QDate>> DueDatesFile::read() const
{
    auto list = readList();
    if (!list)
        return Expected<std::map<std::int32_t, QDate>>::failure(list.error());
    return list.value().dates();
}

Outcome DueDatesFile::set(std::int32_t section, QDate due)
{
    FileLock lock(lockFile(), m_lockTiming);
    if (!lock.lock())
        return Outcome::failure(
            QStringLiteral("Сроки сейчас меняют на другом компьютере; попробуйте ещё раз через минуту. (%1)").arg(lock.error()));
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
    QSaveFile file(fileName());
    const auto failed = [&](const QString &reason) {
        return Outcome::failure(QStringLiteral("Не удалось записать файл сроков «%1», он остался прежним: %2").arg(fileName(), reason));
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(platform::fileProblemText(file));
    if (file.write(bytes) != bytes.size()) {
        const QString reason = platform::fileProblemText(file);
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit())
        return failed(platform::fileProblemText(file));
    if (!platform::syncFolder(m_courseFolder))
        return failed(QStringLiteral("папка курса не записалась на диск"));
    return Outcome(std::monostate{});
}
