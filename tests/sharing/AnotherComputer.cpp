/*
 * Builds the command line that runs a program under another host name and machine identity, and
 * tries it out once on construction. The first check to fail leaves its reason in m_problem, which
 * otherwise stays empty. Callers start the process themselves, and this object must live until
 * then, as its scratch folder holds the identity file to be mounted.
 */
#include "AnotherComputer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// Every file the computer's identity is read from, where it is there.
const QStringList MachineIdentityFiles{QStringLiteral("/etc/machine-id"), QStringLiteral("/var/lib/dbus/machine-id")};

} // namespace

AnotherComputer::AnotherComputer(const QString &name) : m_name(name)
{
    if (::geteuid() != 0) {
        m_problem = QStringLiteral("another computer's namespaces need root");
        return;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty()) {
        m_problem = QStringLiteral("unshare (util-linux) is not installed");
        return;
    }
    QFile identity(QDir(m_scratch.path()).filePath(QStringLiteral("machine-id")));
    if (!identity.open(QIODevice::WriteOnly) || identity.write("0123456789abcdef0123456789abcdef\n") != 33) {
        m_problem = QStringLiteral("cannot write %1").arg(identity.fileName());
        return;
    }
    // Closing flushes the buffered text, which the trial's mounts are about to expose.
    identity.close();
    QProcess trial;
    trial.start(program(), arguments(QStringLiteral("hostname"), {}));
    if (!trial.waitForFinished(10000) || trial.exitCode() != 0
        || QString::fromUtf8(trial.readAllStandardOutput()).trimmed() != m_name)
        m_problem = QStringLiteral("unshare cannot start a program with the name %1: %2")
                        .arg(m_name, QString::fromUtf8(trial.readAllStandardError()).trimmed());
}

QString AnotherComputer::program() const
{
    return QStringLiteral("unshare");
}

QStringList AnotherComputer::arguments(const QString &program, const QStringList &arguments) const
{
    QString binds;
    // A bind mount needs an existing target, so absent files are skipped; with none present the
    // script starts at `hostname`.
    for (const QString &file : MachineIdentityFiles) {
        if (QFile::exists(file))
            binds += QStringLiteral("mount --bind \"$1\" %1 && ").arg(file);
    }
    // The second "sh" is $0, the identity file $1 and the name $2. After `shift 2`, "$@" is the
    // program with its arguments, passed without requoting.
    return QStringList{QStringLiteral("--mount"), QStringLiteral("--uts"), QStringLiteral("--fork"),
                       QStringLiteral("--kill-child"), QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                       binds + QStringLiteral("hostname \"$2\" && shift 2 && exec \"$@\""), QStringLiteral("sh"),
                       QDir(m_scratch.path()).filePath(QStringLiteral("machine-id")), m_name, program}
           + arguments;
}
