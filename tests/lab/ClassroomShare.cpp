/*
 * Lays out a course folder by running the README's own shell commands, with their paths and group
 * names swapped for the rig's, and then mounts it at three seats. The constructor takes its steps
 * in order, and the first to fail leaves its message in m_failure and ends the work. The shell
 * helper follows the same convention: an empty string means success. The inode snapshot is taken
 * between the recipe and the mounts, so it holds what the administrator's commands made and
 * nothing from the seats.
 */
#include "ClassroomShare.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <sys/stat.h>

namespace {

// The administrator's shell, as root on the server.
QString runAsAdministrator(const QString &commands, const QString &folder)
{
    QProcess shell;
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.setWorkingDirectory(folder);
    // With -e the shell stops at a failing command, so a recipe of several lines cannot fail in
    // the middle and still end with exit code 0.
    shell.start(QStringLiteral("sh"), {QStringLiteral("-e"), QStringLiteral("-c"), commands});
    // waitForFinished() is false both for a shell that never started and for one still running
    // after a minute; the latter is killed when `shell` is destroyed.
    if (!shell.waitForFinished(60000) || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        return QStringLiteral("the administrator's commands failed:\n%1\n%2").arg(commands, QString::fromLocal8Bit(shell.readAll()));
    return {};
}

// The installed course as the package lays it out: the demo course without what runs of
// the build's programs left in the pupils' folders.
QString layOutInstalledCourse(const QString &at)
{
    // With -mindepth 2, Pupils/Ivanov stays as an empty folder, while Pupils/Ivanov/Progress.rep,
    // one level deeper, is deleted.
    const QString copied = runAsAdministrator(
        QStringLiteral("cp -r '%1' '%2' && find '%2/Pupils' -mindepth 2 -delete").arg(QStringLiteral(MIRVELL_DEMO_DIR), at),
        QDir::rootPath());
    return copied;
}

} // namespace

QString classroomRecipe()
{
    QFile readme(QStringLiteral(MIRVELL_README));
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(u'\n');
    const qsizetype marker = lines.indexOf(QStringLiteral("<!-- classroom-folder-recipe -->"));
    if (marker < 0)
        return {};
    QStringList commands;
    // Blank lines before the first command are skipped; after it, the first line not indented by
    // four blanks ends the recipe, even a blank one. So blank, two indented lines, blank gives two
    // commands.
    for (qsizetype i = marker + 1; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.startsWith(QLatin1String("    ")))
            commands << line.mid(4);
        else if (!line.trimmed().isEmpty() || !commands.isEmpty())
            break;
    }
    return commands.join(u'\n');
}

std::map<QString, quint64> everythingBelow(const QString &folder)
{
    std::map<QString, quint64> found;
    const QDir top(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status {};
        // lstat() gives a symbolic link's own inode, not its target's. An entry that vanished
        // since it was listed is left out.
        if (::lstat(QFile::encodeName(path).constData(), &status) == 0)
            found[top.relativeFilePath(path)] = status.st_ino;
    }
    return found;
}

ClassroomShare::ClassroomShare(const LabRig &rig, const QStringList &options) : m_rig(rig)
{
    m_scratch = rig.newScratchFolder(QStringLiteral("classroom"));
    if (m_scratch.isEmpty()) {
        m_failure = QStringLiteral("no scratch folder on the server");
        return;
    }
    const QString installed = m_scratch + QStringLiteral("/installed-course");
    const QString server = m_scratch + QStringLiteral("/srv/mirvell");
    m_serverFolder = server + QStringLiteral("/course");
    QString recipe = classroomRecipe();
    if (recipe.isEmpty()) {
        m_failure = QStringLiteral("the README has no commands after «<!-- classroom-folder-recipe -->»");
        return;
    }
    recipe.replace(QRegularExpression(QStringLiteral("\\bsudo ")), QString());
    recipe.replace(QStringLiteral("/usr/share/mirvell-english/course"), installed);
    // `server` itself contains /srv/mirvell, but replace() does not search the text it has put in.
    // The recipe's /srv/mirvell/course thus becomes the path in m_serverFolder.
    recipe.replace(QStringLiteral("/srv/mirvell"), server);
    // The match is case-sensitive and takes whole words, so the group's name changes while the
    // folder name Pupils stays.
    recipe.replace(QRegularExpression(QStringLiteral("\\bpupils\\b")), rig.pupilsGroup());
    recipe.replace(QRegularExpression(QStringLiteral("\\bteachers\\b")), rig.teachersGroup());
    m_failure = layOutInstalledCourse(installed);
    if (m_failure.isEmpty())
        m_failure = runAsAdministrator(recipe, m_scratch);
    if (!m_failure.isEmpty())
        return;
    m_laidOut = everythingBelow(m_serverFolder);

    for (const LabRig::Seat seat : {LabRig::Seat::Workstation1, LabRig::Seat::Workstation2, LabRig::Seat::Teacher}) {
        // A seat whose enum value is 1 gets 32 twos and a newline. The identity keeps 32 digits
        // only while the value plus one has a single digit.
        QFile identity(machineIdFile(seat));
        // A machine identity of its own: the course tells computers apart by it, and by the name.
        const QByteArray id = QByteArray::number(static_cast<int>(seat) + 1).repeated(32) + '\n';
        if (!identity.open(QIODevice::WriteOnly) || identity.write(id) != id.size()) {
            m_failure = QStringLiteral("cannot write ") + identity.fileName();
            return;
        }
        auto mount = std::make_unique<ShareMount>(rig, seat, m_serverFolder, mountedAt(seat), options);
        // A failed mount is dropped here; those made before it stay in m_mounts for the
        // destructor.
        if (!mount->mounted()) {
            m_failure = mount->failure();
            return;
        }
        m_mounts[seat] = std::move(mount);
    }
}

ClassroomShare::~ClassroomShare()
{
    // The mount points lie inside the scratch folder, so the mounts must go before the recursive
    // removal, which could otherwise reach the course through them. The check for an empty path
    // matters too: QDir takes one as the current directory.
    m_mounts.clear();
    if (!m_scratch.isEmpty())
        QDir(m_scratch).removeRecursively();
}

QString ClassroomShare::mountedAt(LabRig::Seat seat) const
{
    return m_scratch + u'/' + computerName(seat) + QStringLiteral("/course");
}

// The names also form the paths of the mount points and identity files, so they must differ from
// seat to seat.
QString ClassroomShare::computerName(LabRig::Seat seat)
{
    switch (seat) {
    case LabRig::Seat::Workstation1:
        return QStringLiteral("ws1");
    case LabRig::Seat::Workstation2:
        return QStringLiteral("ws2");
    case LabRig::Seat::Teacher:
        break;
    }
    return QStringLiteral("teacher-pc");
}

QString ClassroomShare::machineIdFile(LabRig::Seat seat) const
{
    return m_scratch + u'/' + computerName(seat) + QStringLiteral(".machine-id");
}

QString ClassroomShare::onServer(const QString &commands) const
{
    return runAsAdministrator(commands, m_serverFolder);
}
