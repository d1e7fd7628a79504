/*
 * Works out why the account cannot read a path and returns advice as text; it changes no
 * permissions itself. accessAdvice() looks for the first folder that shuts the account out, reads
 * its owner, group and mode, and takes the first case that fits: the account owns it, is in its
 * group, should have the folder handed to another group, or should join the group.
 */
#include "AccessAdvice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The identity that permission checks go by. The list of groups may name the primary one twice,
// which does no harm to isIn().
struct Account {
    QString name;
    gid_t primaryGroup = 0;
    std::vector<gid_t> groups;

    bool isIn(gid_t group) const { return std::find(groups.begin(), groups.end(), group) != groups.end(); }
};

Account thisAccount()
{
    Account account;
    const uid_t user = ::geteuid();
    const passwd *entry = ::getpwuid(user);
    account.name = entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(user);
    account.primaryGroup = ::getegid();
    account.groups.push_back(account.primaryGroup);
    // The first call, with size 0, only asks for the number of groups. If the second does not
    // return that same number, the effective group alone is kept.
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> more(static_cast<std::size_t>(count));
        if (::getgroups(count, more.data()) == count)
            account.groups.insert(account.groups.end(), more.begin(), more.end());
    }
    return account;
}

QString groupName(gid_t group)
{
    const ::group *entry = ::getgrgid(group);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(group);
}

// stat() needs passage through the folders before the path but no right to read the path itself,
// so it can still describe a folder that is closed to the account. It follows symbolic links.
std::optional<struct stat> statusOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

// Compares text only, so both paths must already be absolute and clean.
bool isInside(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + u'/');
}

// The first folder on the way to `path` that the account may not pass, or `path` itself
// when every one lets it through.
QString firstShutOut(const QString &path)
{
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QString prefix;
    // The last part is not tried: for /a/b/c the loop tests /a and /a/b.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        prefix += u'/' + parts[i];
        // AT_EACCESS tests with the effective user and group, as opening a file does, instead of
        // the real ones. Errors other than EACCES, such as a missing folder, do not count as being
        // shut out.
        if (::faccessat(AT_FDCWD, QFile::encodeName(prefix).constData(), X_OK, AT_EACCESS) != 0 && errno == EACCES)
            return prefix;
    }
    return path;
}

} // namespace

// Between single quotes the shell takes everything literally except the quote itself, so each one
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
QString shellQuoted(const QString &path)
{
    QString quoted = path;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

QString accessAdvice(const QString &pupilFolder, const QString &blocked)
{
    const QString folder = QDir::cleanPath(QFileInfo(pupilFolder).absoluteFilePath());
    const QString shutOut = firstShutOut(QDir::cleanPath(QFileInfo(blocked).absoluteFilePath()));
    // Inside the pupil's folder the whole folder is opened: the journal reads every file of it.
    const QString target = isInside(shutOut, folder) ? folder : shutOut;
    const Account account = thisAccount();
    const auto status = statusOf(shutOut);
    if (!status)
        return QStringLiteral("Учётная запись «%1» не может прочитать «%2». Проверьте права на эту папку и папки на пути к ней.")
            .arg(account.name, shutOut);

    const gid_t group = status->st_gid;
    const bool isFolder = S_ISDIR(status->st_mode);
    const QString shut = QStringLiteral("Учётная запись учителя «%1» не может прочитать %2 «%3»: %4 принадлежит группе «%5», ")
                             .arg(account.name, isFolder ? QStringLiteral("папку") : QStringLiteral("файл"), shutOut,
                                  isFolder ? QStringLiteral("она") : QStringLiteral("он"), groupName(group));
    // The capital X gives passage through folders without making ordinary files executable.
    const QString openToGroup = QStringLiteral("sudo chmod -R g+rX %1").arg(shellQuoted(target));
    // Ownership is tested before the group because the system applies only the owner's bits to the
    // owner, even where the group's would allow more. The owner may change the mode without sudo.
    if (status->st_uid == ::geteuid()) {
        return QStringLiteral("Учётная запись учителя «%1» не может прочитать %2 «%3», хотя это её %4: %5 закрыт%6 и для "
                              "неё самой. Откройте папку «%7»:\nchmod -R u+rX %8")
            .arg(account.name, isFolder ? QStringLiteral("папку") : QStringLiteral("файл"), shutOut,
                 isFolder ? QStringLiteral("папка") : QStringLiteral("файл"), isFolder ? QStringLiteral("она") : QStringLiteral("он"),
                 isFolder ? QStringLiteral("а") : QString(), target, shellQuoted(target));
    }
    if (account.isIn(group)) {
        return shut + QStringLiteral("в которую учитель входит, но %1 для неё. Откройте для группы папку «%2»:\n%3")
                          .arg(isFolder ? QStringLiteral("закрыта") : QStringLiteral("закрыт"), target, openToGroup);
    }
    // A folder of another group than the one its neighbours share, say one made under a
    // pupil's private group, is given to the class's group; a folder of the class's group
    // wants the teacher in that group.
    const auto parent = statusOf(QFileInfo(folder).path());
    const bool neighboursGroup = parent && parent->st_gid != group && account.isIn(parent->st_gid);
    // Group 0 is root's, so the teacher is not told to join it: without a neighbours' group to
    // use, the folder goes to the account's own primary group.
    if (neighboursGroup || group == 0) {
        const QString given = groupName(neighboursGroup ? parent->st_gid : account.primaryGroup);
        return shut + QStringLiteral("в которую учитель не входит. Передайте папку «%1» группе «%2» и откройте для неё:\n"
                                     "sudo chgrp -R %2 %3 && %4")
                          .arg(target, given, shellQuoted(target), openToGroup);
    }
    // A group needs both reading and passage to use a folder, but only reading for a file. For a
    // folder of mode 0750 joining the group is enough; for 0710 the chmod is added.
    const mode_t groupReads = isFolder ? S_IRGRP | S_IXGRP : S_IRGRP;
    const QString addTeacher = QStringLiteral("sudo usermod -aG %1 %2").arg(groupName(group), account.name);
    return shut + QStringLiteral("в которую учитель не входит. Добавьте учителя в эту группу (и войдите в систему заново):\n%1")
                      .arg((status->st_mode & groupReads) == groupReads ? addTeacher : addTeacher + QStringLiteral(" && ") + openToGroup);
}
