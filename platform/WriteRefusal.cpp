/*
 * Turns a refused write into a Russian text that names the account, folder or file concerned. The
 * file check asks about the folder first and then the file itself, and an empty string means that
 * no refusal was recognised, so the caller needs another explanation.
 */
#include "WriteRefusal.h"

#include "FileProblem.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace platform {

QString accountName()
{
    if (const passwd *entry = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(::geteuid());
}

QString noRightToWriteText(const QString &folder)
{
    return QStringLiteral("у учётной записи «%1» нет права записи в папку «%2»").arg(accountName(), folder);
}

QString folderRefusalText(const QString &folder, int error)
{
    // With no error given, the folder is probed: a new entry needs both write and search rights.
    // AT_EACCESS tests the effective user, the same one `accountName` names.
    if (error == 0 && ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) != 0)
        error = errno;
    switch (error) {
    case EACCES:
    case EPERM:
        return noRightToWriteText(folder);
    case EROFS:
        return QStringLiteral("диск с папкой «%1» защищён от записи").arg(folder);
    default:
        return {};
    }
}

QString fileRefusalText(const QString &file)
{
    const QFileInfo info(file);
    if (const QString refused = folderRefusalText(info.absolutePath()); !refused.isEmpty())
        return refused;
    const QByteArray name = QFile::encodeName(file);
    // A file that does not exist yet is judged by its folder alone.
    if (info.exists() && ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM))
        return QStringLiteral("у учётной записи «%1» нет права записи в файл «%2»").arg(accountName(), file);
    return {};
}

QString fileWriteFailureText(const QFileDevice &file)
{
    std::fprintf(stderr, "%s\n", qPrintable(fileProblemDetail(file)));
    const QString refused = fileRefusalText(file.fileName());
    if (!refused.isEmpty())
        return refused;
    return QStringLiteral("файл «%1» не записывается: %2").arg(file.fileName(), fileProblemText(file));
}

} // namespace platform
