#include "ProgressStore.h"

#include "FolderSync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

namespace {

[[noreturn]] void throwSaveError(const QString &folder, const QString &reason)
{
    throw ProgressSaveError(
        QStringLiteral("Не удалось сохранить отчет в папке \"%1\": %2").arg(folder, reason).toStdString());
}

} // namespace

ProgressStore::ReadResult ProgressStore::read(const QString &folder)
{
    m_loaded.reset();
    m_error.clear();
    const QFileInfo folderInfo(folder);
    if (folder.isEmpty() || !folderInfo.isDir()) {
        m_error = QStringLiteral("%1: the pupil's folder does not exist").arg(folder);
        return ReadResult::NoFolder;
    }
    LoadedReport loaded{folderInfo.canonicalFilePath(), {}};
    QFile file(QDir(loaded.folder).filePath(QLatin1String(ProgressFileName)));
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("%1: cannot read: %2").arg(file.fileName(), file.errorString());
            return ReadResult::Unreadable;
        }
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            m_error = QStringLiteral("%1: cannot read: %2").arg(file.fileName(), file.errorString());
            return ReadResult::Unreadable;
        }
        auto records = readProgressFile(bytes);
        if (!records) {
            m_error = QStringLiteral("%1: damaged: %2").arg(file.fileName(), records.error());
            return ReadResult::Damaged;
        }
        loaded.records = std::move(records).value();
    }
    m_loaded = std::move(loaded);
    return ReadResult::Loaded;
}

void ProgressStore::save(const QString &folder) const
{
    if (!m_loaded)
        return;
    const QString canonical = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        throwSaveError(folder, QStringLiteral("папка не существует"));
    if (canonical != m_loaded->folder)
        throwSaveError(folder, QStringLiteral("загружен отчет другой папки (%1)").arg(m_loaded->folder));

    const QByteArray bytes = progressFileBytes(m_loaded->records);
    QSaveFile file(QDir(canonical).filePath(QLatin1String(ProgressFileName)));
    if (!file.open(QIODevice::WriteOnly))
        throwSaveError(folder, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throwSaveError(folder, reason);
    }
    if (!file.commit())
        throwSaveError(folder, file.errorString());
    if (!platform::syncFolder(canonical))
        throwSaveError(folder, QStringLiteral("не удалось записать каталог на диск"));
}

TRecReport ProgressStore::record(NodeKey node) const
{
    if (m_loaded) {
        const auto it = m_loaded->records.find(node);
        if (it != m_loaded->records.end())
            return it->second;
    }
    TRecReport empty;
    std::memset(&empty, 0, sizeof empty);
    return empty;
}

bool ProgressStore::setRecord(NodeKey node, const TRecReport &record)
{
    if (!m_loaded || !isCourseNode(node))
        return false;
    m_loaded->records.insert_or_assign(node, record);
    return true;
}
