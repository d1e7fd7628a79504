/*
 * Names a pupil's recovery files by the SHA-1 of the folder's path, 40 hex digits whatever its
 * length.
 */
#include "RecoveryPlace.h"

#include "StateFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString recoveryFolder()
{
    return QDir(localStateFolder()).filePath(QStringLiteral("MirvellEnglish/recovery"));
}

QString recoveryName(const QString &pupilFolder)
{
    const QFileInfo folder(pupilFolder);
    const QString real = folder.canonicalFilePath();
    // canonicalFilePath() is empty for a missing folder; the path used then keeps its symbolic
    // links unresolved.
    const QString path = real.isEmpty() ? QDir::cleanPath(folder.absoluteFilePath()) : real;
    return QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex());
}

} // namespace platform
