#include "SharedFolderModes.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {

namespace {

// What a folder that its class's group writes gives the files and folders made in it.
struct GroupRule {
    gid_t group;
    mode_t groupRights; // read, write, search for the group
    bool setgid;
};

bool hasDefaultAcl(const QByteArray &folder)
{
    return ::getxattr(folder.constData(), "system.posix_acl_default", nullptr, 0) > 0;
}

std::optional<GroupRule> groupRuleOf(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;
    if (!(status.st_mode & S_IWGRP) || (status.st_mode & S_IWOTH) || hasDefaultAcl(name))
        return std::nullopt;
    return GroupRule{status.st_gid, static_cast<mode_t>(status.st_mode & S_IRWXG), (status.st_mode & S_ISGID) != 0};
}

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

mode_t sharedMode(const struct stat &made, const GroupRule &rule)
{
    mode_t mode = made.st_mode & 07777;
    if (S_ISDIR(made.st_mode))
        return mode | rule.groupRights | (rule.setgid ? S_ISGID : 0);
    return mode | (rule.groupRights & (S_IRGRP | S_IWGRP));
}

void sayFailure(const char *what, const QString &path)
{
    std::fprintf(stderr, "%s: cannot %s for the class's group: %s\n", qPrintable(path), what, std::strerror(errno));
}

// `status`, `changeGroup` and `changeMode` work on one file, by descriptor or by path.
template <typename Status, typename ChangeGroup, typename ChangeMode>
void share(const QString &path, Status status, ChangeGroup changeGroup, ChangeMode changeMode)
{
    const std::optional<GroupRule> rule = groupRuleOf(folderOf(path));
    if (!rule)
        return;
    struct stat made {};
    if (status(made) != 0 || made.st_uid != ::geteuid())
        return;
    if (made.st_gid != rule->group && changeGroup(rule->group) != 0) {
        // An account outside the folder's group cannot give its files that group; then
        // its own group gets no more rights than it had.
        if (errno != EPERM)
            sayFailure("change the group", path);
        return;
    }
    const mode_t wanted = sharedMode(made, *rule);
    // A change of group may have cleared the setgid bit: the mode is set whole.
    if ((wanted != (made.st_mode & 07777) || made.st_gid != rule->group) && changeMode(wanted) != 0)
        sayFailure("change the rights", path);
}

} // namespace

void shareLikeItsFolder(int descriptor, const QString &path)
{
    share(
        path, [&](struct stat &made) { return ::fstat(descriptor, &made); },
        [&](gid_t group) { return ::fchown(descriptor, static_cast<uid_t>(-1), group); },
        [&](mode_t mode) { return ::fchmod(descriptor, mode); });
}

void shareLikeItsFolder(QFileDevice &justMade)
{
    if (justMade.handle() >= 0)
        shareLikeItsFolder(justMade.handle(), justMade.fileName());
}

void shareLikeItsFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    share(
        path, [&](struct stat &made) { return ::lstat(name.constData(), &made); },
        [&](gid_t group) { return ::lchown(name.constData(), static_cast<uid_t>(-1), group); },
        [&](mode_t mode) { return ::chmod(name.constData(), mode); });
}

bool makeSharedFolder(const QString &path)
{
    if (!QDir().mkdir(path))
        return false;
    shareLikeItsFolder(path);
    return true;
}

bool makeSharedPath(const QString &path)
{
    const QString folder = QDir::cleanPath(QDir().absoluteFilePath(path));
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent != folder && !makeSharedPath(parent))
        return false;
    // Another process may make it meanwhile: there it is, all the same.
    return makeSharedFolder(folder) || QFileInfo(folder).isDir();
}

} // namespace platform
