/*
 * Compares the share's course folder as it is now with what was recorded when it was laid out, and
 * sorts the differences. A path that is new, or whose inode has changed, goes into made; one that
 * the folder's group could not go on writing also goes into keptOut with its reasons.
 */
#include "SharedFilesAudit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <grp.h>
#include <sys/stat.h>

namespace {

QString modeText(mode_t mode)
{
    // Masking with 07777 drops the file type and keeps the setgid bit, so S_IRWXG | S_ISGID reads
    // "2070" and S_IRGRP | S_IWGRP reads "0060".
    return QString::number(mode & 07777, 8).rightJustified(4, u'0');
}

QString groupName(gid_t id)
{
    // A group id without an entry yields null and is shown as its number.
    const struct group *entry = ::getgrgid(id);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(id);
}

} // namespace

SharedFilesAudit SharedFilesAudit::of(const ClassroomShare &share)
{
    SharedFilesAudit audit;
    const QDir course(share.serverFolder());
    for (const auto &[path, inode] : everythingBelow(share.serverFolder())) {
        const auto laidOut = share.laidOut().find(path);
        // The inode is compared too, because a file replaced by a rename keeps its path.
        if (laidOut != share.laidOut().end() && laidOut->second == inode)
            continue;
        audit.made << path;
        static const QRegularExpression staged(
            QStringLiteral("\\.(lock|rep|bak|new|wav|dat|txt|jsonl|heads)\\.[A-Za-z0-9]{6}$"));
        if (staged.match(path).hasMatch())
            continue;
        struct stat made {}, folder {};
        const QByteArray name = QFile::encodeName(course.filePath(path));
        const QByteArray parent = QFile::encodeName(QFileInfo(course.filePath(path)).absolutePath());
        // lstat judges a link itself, while stat follows the parent to the real folder.
        if (::lstat(name.constData(), &made) != 0 || ::stat(parent.constData(), &folder) != 0)
            continue; // gone meanwhile: a lock let go
        if (!(folder.st_mode & S_IWGRP))
            continue;
        QStringList wrong;
        if (made.st_gid != folder.st_gid)
            wrong << QStringLiteral("group %1, not its folder's %2").arg(groupName(made.st_gid), groupName(folder.st_gid));
        const mode_t wanted = S_ISDIR(made.st_mode) ? (S_IRWXG | S_ISGID) : (S_IRGRP | S_IWGRP);
        if ((made.st_mode & wanted) != wanted)
            wrong << QStringLiteral("mode %1, without %2 for the group").arg(modeText(made.st_mode), modeText(wanted));
        if (!wrong.isEmpty())
            audit.keptOut << path + QStringLiteral(": ") + wrong.join(QStringLiteral(", "));
    }
    return audit;
}
