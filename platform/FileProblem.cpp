/*
 * Turns failures of Qt file objects and of system calls into short Russian phrases. For a Qt file
 * the recorded error decides first, and the path itself is examined only when that error is too
 * general; for a system call the error number alone decides.
 */
#include "FileProblem.h"

#include <QFileDevice>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace platform {

QString fileProblemText(const QFileDevice &file)
{
    // The path is looked at during this call, not when the operation failed, so ask soon after the
    // failure.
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
    // A missing file is unreadable too, so this test must follow the one for existence.
    if (!info.isReadable())
        return QStringLiteral("нет доступа к файлу");
    return QStringLiteral("файл не открывается");
}

QString fileProblemDetail(const QFileDevice &file)
{
    return file.fileName() + QStringLiteral(": ") + file.errorString();
}

bool isUnreachableStorage(int error)
{
    switch (error) {
    case EIO:
    case ENXIO:
    case ENODEV:
    case ESTALE:
    case ENOTCONN:
    case EHOSTDOWN:
    case ETIMEDOUT:
        return true;
    default:
        return false;
    }
}

QString systemErrorText(int error)
{
    // Tested first because none of these numbers is listed below: ESTALE would otherwise end as a
    // plain write failure.
    if (isUnreachableStorage(error))
        return QStringLiteral("диск или сетевая папка недоступны");
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // a size limit set for the user is, to them, a full disk
        return QStringLiteral("на диске нет места");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет доступа к папке");
    case EROFS:
        return QStringLiteral("диск защищён от записи");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("папка не найдена");
    // Any unlisted number lands here, even 0, so pass an errno saved right after a call that
    // failed.
    default:
        return QStringLiteral("файл не записывается");
    }
}

} // namespace platform
