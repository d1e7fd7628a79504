#include "FileProblem.h"

#include <QFileDevice>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString fileProblemText(const QFileDevice &file)
{
    const QFileInfo info(file.fileName());
    switch (file.error()) {
    case QFileDevice::ResourceError:
        return QStringLiteral("на диске нет места или открыто слишком много файлов");
    case QFileDevice::PermissionsError:
        return QStringLiteral("нет доступа к файлу");
    case QFileDevice::ReadError:
        return QStringLiteral("файл не читается");
    case QFileDevice::WriteError:
        return QStringLiteral("файл не записывается");
    default:
        break;
    }
    // Opening says no more than that it failed; the file itself tells why.
    if (!info.exists())
        return info.dir().exists() ? QStringLiteral("файл не найден") : QStringLiteral("папка не найдена");
    if (info.isDir())
        return QStringLiteral("это папка, а не файл");
    if (!info.isReadable())
        return QStringLiteral("нет доступа к файлу");
    return QStringLiteral("файл не открывается");
}

QString fileProblemDetail(const QFileDevice &file)
{
    return file.fileName() + QStringLiteral(": ") + file.errorString();
}

} // namespace platform
