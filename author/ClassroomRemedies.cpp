/*
 * Builds the texts that tell an administrator how to mend a failed trial. Nothing here runs a
 * command or touches a folder; each function picks a text from the facts it is handed and fills in
 * names and paths. Paths go through shellWord so that a command can be pasted as it stands, and
 * commands meant for the computer that holds the course folder are introduced by onTheServer.
 * Parts joined with && stop at the first one that fails.
 */
#include "ClassroomRemedies.h"

#include <QStringList>

#include <algorithm>

namespace classroom_remedies {

namespace {

// The groups the README's recipe makes, for a folder whose own group tells nothing.
const QString PupilsGroup = QStringLiteral("pupils");
const QString TeachersGroup = QStringLiteral("teachers");

QString onTheServer(const QString &commands)
{
    return QStringLiteral("на компьютере, где лежит папка курса: %1").arg(commands);
}

// A folder that is missing, or whose group has no name on this computer, gives an empty group,
// which would leave a hole in the chgrp or usermod command.
QString groupOr(const QString &group, const QString &fallback)
{
    return group.isEmpty() ? fallback : group;
}

QString accountOr(const QString &account)
{
    return account.isEmpty() ? QStringLiteral("УЧЁТНАЯ_ЗАПИСЬ") : account;
}

// Every folder below `folder` hands its group on to what is made in it.
QString handGroupOn(const QString &folder)
{
    // Only folders get g+s: on a folder it passes the group on, while on a program file it changes
    // the group the program runs with.
    return QStringLiteral("sudo find %1 -type d -exec chmod g+s {} +").arg(shellWord(folder));
}

} // namespace

// Text made only of the listed characters comes back unchanged. Anything else, the empty string
// included, is put in single quotes, and a quote inside closes them, adds an escaped quote and
// opens them again: it's becomes 'it'\''s'.
QString shellWord(const QString &text)
{
    static const QString safe = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+=:,@");
    const bool plain = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return safe.contains(c); });
    if (plain)
        return text;
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

QString forShareFeature(ShareFeature feature, const QString &fileSystem)
{
    // Under sshfs a missing hard link may come from a mount option, so it gets its own advice; the
    // other features depend on the server. For other file systems the feature does not matter, as
    // the advice is to mount the folder differently.
    if (fileSystem == u"fuse.sshfs") {
        if (feature == ShareFeature::HardLink)
            return QStringLiteral("смонтируйте папку заново без параметра disable_hardlink "
                                  "(sshfs -o dir_cache=no СЕРВЕР:/srv/mirvell/course ~/mirvell-course); "
                                  "сервер должен быть OpenSSH (sudo apt install openssh-server)");
        return QStringLiteral("на сервере папки нужен OpenSSH, который это умеет: sudo apt install openssh-server");
    }
    return QStringLiteral("подключите папку по NFS 4 (sudo mount -t nfs4 СЕРВЕР:/srv/mirvell /srv/mirvell) или через "
                          "sshfs с сервером OpenSSH: файловая система «%1» этого не даёт")
        .arg(fileSystem);
}

QString forClock()
{
    return QStringLiteral("включите сверку часов по сети на этом компьютере и на сервере папки: "
                          "sudo timedatectl set-ntp true");
}

// The order of the cases matters: a missing folder has no rights to mend, and joining the group
// helps only once the group may write. Mode 2770 gives owner and group full access, hands the
// group on to new files and shuts out others.
QString forPupilsFolder(const FolderRights &pupils)
{
    const QString group = groupOr(pupils.group, PupilsGroup);
    const QString folder = shellWord(pupils.folder);
    if (!pupils.exists)
        return onTheServer(QStringLiteral("sudo mkdir %1 && sudo chgrp %2 %1 && sudo chmod 2770 %1").arg(folder, group));
    // The capital X adds the execute right only to folders and to files that already have it, so
    // ordinary files do not become programs.
    if (!pupils.groupWritable)
        return onTheServer(QStringLiteral("sudo chmod -R g+rwX %1 && %2").arg(folder, handGroupOn(pupils.folder)));
    return QStringLiteral("добавьте эту учётную запись в группу «%1» и войдите заново: sudo usermod -aG %1 %2")
        .arg(group, accountOr(pupils.account));
}

QString forPupilFolder(const QString &folder, const QString &group)
{
    // handGroupOn quotes the path itself, so it is given the raw folder; a word already quoted
    // would be quoted twice.
    return onTheServer(QStringLiteral("sudo chgrp -R %1 %2 && sudo chmod -R g+rwX %2 && %3")
                           .arg(groupOr(group, PupilsGroup), shellWord(folder), handGroupOn(folder)));
}

QString forNewFileAccess(const share_trials::NewFileAccess &access, const QString &pupils)
{
    if (!access.groupWritable)
        return onTheServer(QStringLiteral("sudo chgrp -R %1 %2 && sudo chmod -R g+rwX %2 && %3")
                               .arg(PupilsGroup, shellWord(pupils), handGroupOn(pupils)));
    const QString group = groupOr(access.sharedGroup, PupilsGroup);
    QStringList commands;
    // The two repairs are independent, so one, both or neither may be listed. With neither the
    // text holds no command, which does no harm as trial() drops the remedy of a passed trial.
    if (!access.groupKept() || !access.folderHandsGroupOn)
        commands << QStringLiteral("sudo chgrp -R %1 %2").arg(group, shellWord(pupils)) << handGroupOn(pupils);
    // The first entry opens what is already there; the one with d: is the default that new files
    // and folders inherit.
    if (!access.fileWritableForGroup)
        commands << QStringLiteral("sudo setfacl -R -m g:%1:rwX -m d:g:%1:rwX %2").arg(group, shellWord(pupils));
    return onTheServer(commands.join(QStringLiteral(" && ")));
}

QString forCourseFolder(const FolderRights &course)
{
    // 2775 and 664 let teachers write while everyone else can still read. A quoted folder followed
    // by /UserList.dat is still one word to the shell.
    if (!course.groupWritable)
        return onTheServer(QStringLiteral("sudo chgrp %1 %2 %2/UserList.dat && sudo chmod 2775 %2 && sudo chmod 664 %2/UserList.dat")
                               .arg(TeachersGroup, shellWord(course.folder)));
    const QString group = groupOr(course.group, TeachersGroup);
    return QStringLiteral("добавьте учётную запись учителя в группу «%1» и войдите заново: sudo usermod -aG %1 %2")
        .arg(group, accountOr(course.account));
}

} // namespace classroom_remedies
