/*
 * Runs open, write, flush, commit and folder sync in this order and stops at the first failure,
 * returning the path with the reason.
 */
#include "WholeFile.h"

#include "FolderSync.h"

#include <QFileInfo>
#include <QSaveFile>

using common::Outcome;

Outcome writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    const auto failed = [&](const QString &reason) { return Outcome::failure(QStringLiteral("%1: %2").arg(path, reason)); };
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Read before cancelWriting(), so that the reason is that of the failed write.
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit())
        return failed(file.errorString());
    // The rename is done by now: a failure here is reported with the new file already in place.
    if (!platform::syncFolder(QFileInfo(path).absolutePath()))
        return failed(QStringLiteral("the folder could not be synced to the disk"));
    return Outcome(std::monostate{});
}
