/*
 * Mounts a folder of the classroom's server over sshfs as one seat's account, for as long as the
 * ShareMount object lives. The constructor leaves either a mounted folder or a message in
 * m_failure, and the destructor unmounts only what was mounted.
 */
#include "ShareMount.h"

#include <QDir>
#include <QProcess>

namespace {

// Returns an empty string on success and otherwise a message with the program's output, so the
// result can serve directly as m_failure.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return program + QStringLiteral(" did not end: ") + process.errorString();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll()).trimmed();
    return {};
}

} // namespace

QStringList classroomMountOptions()
{
    // FUSE admits only the user who mounted unless allow_other is given, and the programs run
    // under the seats' accounts. Without sshfs's directory cache, one seat's changes to the folder
    // are not hidden from another by stale entries.
    return {QStringLiteral("allow_other"), QStringLiteral("dir_cache=no")};
}

ShareMount::ShareMount(const LabRig &rig, LabRig::Seat seat, const QString &serverFolder, const QString &mountPoint,
                       const QStringList &options)
    : m_mountPoint(mountPoint)
{
    if (!QDir().mkpath(mountPoint)) {
        m_failure = QStringLiteral("cannot make the mount point ") + mountPoint;
        return;
    }
    // BatchMode makes ssh fail instead of asking for a password, which no one would answer in a
    // test.
    const QStringList connection{
        QStringLiteral("IdentityFile=") + rig.privateKey(seat),
        QStringLiteral("UserKnownHostsFile=") + rig.knownHosts(),
        QStringLiteral("StrictHostKeyChecking=yes"),
        QStringLiteral("BatchMode=yes"),
        QStringLiteral("port=%1").arg(rig.port()),
    };
    // sshfs goes into the background once the folder is mounted.
    m_failure = run(QStringLiteral("sshfs"), {QStringLiteral("%1@127.0.0.1:%2").arg(rig.account(seat), serverFolder), mountPoint,
                                              QStringLiteral("-o"), (classroomMountOptions() + connection + options).join(u',')});
    m_mounted = m_failure.isEmpty();
}

ShareMount::~ShareMount()
{
    // A process of a failed test may still be inside: then it goes once that one has ended.
    if (m_mounted && !run(QStringLiteral("fusermount3"), {QStringLiteral("-u"), m_mountPoint}).isEmpty())
        run(QStringLiteral("fusermount3"), {QStringLiteral("-u"), QStringLiteral("-z"), m_mountPoint});
}
