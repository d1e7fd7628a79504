/*
 * Replaces a file through QSaveFile, which keeps the new bytes under a temporary name until
 * commit(), and turns a failure at any step into an Outcome giving the path and the reason.
 */
#include "WholeFile.h"

#include "FolderSync.h"
#include "SharedFolderModes.h"
#include "WriteRefusal.h"

#include <QFileInfo>
#include <QSaveFile>

using common::Outcome;

namespace {

// The account's missing right to the folder, where that is why the file was not written.
QString refusalOr(const QSaveFile &file)
{
    const QString refused = platform::fileRefusalText(file.fileName());
    return refused.isEmpty() ? file.errorString() : refused;
}

} // namespace

Outcome writeWholeFile(const QString &path, const QByteArray &bytes, FileSharing sharing)
{
    QSaveFile file(path);
    const auto failed = [&](const QString &reason) { return Outcome::failure(QStringLiteral("%1: %2").arg(path, reason)); };
    if (!file.open(QIODevice::WriteOnly))
        return failed(refusalOr(file));
    // Comes while the temporary file is open and before the rename, so the sharing is dealt with
    // before the final name shows the new file.
    if (sharing == FileSharing::LikeItsCourseFolder)
        platform::shareLikeItsFolder(file);
    // write() may only fill a buffer, so a full disk can show first at flush().
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit())
        return failed(refusalOr(file));
    // The new file already has its name here; this step is about the rename outlasting a crash.
    if (!platform::syncFolder(QFileInfo(path).absolutePath()))
        return failed(QStringLiteral("the folder could not be synced to the disk"));
    return Outcome(std::monostate{});
}
