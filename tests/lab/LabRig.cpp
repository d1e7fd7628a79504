/*
 * Gives the tests one classroom server per process and reads its accounts, folder and port from a
 * state file of `key=value` lines. The first call of shared() builds the rig: it takes the state
 * file MIRVELL_LAB_RIG names, or else has the script start a server that writes one. The outcome
 * is kept in m_skipReason and m_failure, and ready() holds when both are empty. Only a server
 * started here is stopped again, when the static rig is destroyed at exit.
 */
#include "LabRig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Runs the rig's script; its output goes where the test's goes.
bool runScript(const QString &command, const QString &stateFile, QString &said)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(labRigScript(), {command, stateFile});
    // False after two minutes, and also when the script could not be started at all; `said` may
    // then be empty.
    const bool ended = script.waitForFinished(120000);
    said = QString::fromLocal8Bit(script.readAll()).trimmed();
    return ended && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

} // namespace

QString labRigScript()
{
    return QStringLiteral(MIRVELL_LAB_RIG_SCRIPT);
}

const LabRig &LabRig::shared()
{
    static const LabRig rig;
    return rig;
}

LabRig::LabRig()
{
    QString stateFile = qEnvironmentVariable("MIRVELL_LAB_RIG");
    if (stateFile.isEmpty()) {
        // The process number keeps programs run side by side apart: process 4711 gets
        // mirvell-lab-rig-4711.state.
        stateFile = QDir::temp().filePath(QStringLiteral("mirvell-lab-rig-%1.state").arg(QCoreApplication::applicationPid()));
        QString said;
        if (!runScript(QStringLiteral("start"), stateFile, said)) {
            m_failure = QStringLiteral("the classroom's server could not be started: ") + said;
            return;
        }
        // Set only after a successful start, since the destructor takes an empty m_ownState to
        // mean that there is nothing to stop.
        m_ownState = stateFile;
    }
    // A reason to skip counts as a successful read, so it leaves m_failure empty.
    if (!read(stateFile) && m_failure.isEmpty())
        m_failure = QStringLiteral("the rig's state file %1 is missing or incomplete: did its fixture run?").arg(stateFile);
}

LabRig::~LabRig()
{
    if (m_ownState.isEmpty())
        return;
    QString said;
    if (!runScript(QStringLiteral("stop"), m_ownState, said))
        std::fprintf(stderr, "the classroom's server was not stopped cleanly: %s\n", qPrintable(said));
}

bool LabRig::read(const QString &stateFile)
{
    QFile state(stateFile);
    if (!state.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    std::map<QString, QString> values;
    for (const QByteArray &line : state.readAll().split('\n')) {
        // The first '=' divides the line, so `root=/a=b` gives `/a=b`; a line with no key before
        // it is passed over.
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            values[QString::fromUtf8(line.left(equals))] = QString::fromUtf8(line.mid(equals + 1));
    }
    if (values.count(QStringLiteral("skip"))) {
        m_skipReason = values[QStringLiteral("skip")];
        return true;
    }
    m_root = values[QStringLiteral("root")];
    // A missing or non-numeric port becomes 0, which the check at the end refuses.
    m_port = values[QStringLiteral("port")].toInt();
    m_pupilsGroup = values[QStringLiteral("pupils")];
    m_teachersGroup = values[QStringLiteral("teachers")];
    m_accounts = {{Seat::Workstation1, values[QStringLiteral("pupil1")]},
                  {Seat::Workstation2, values[QStringLiteral("pupil2")]},
                  {Seat::Teacher, values[QStringLiteral("teacher")]}};
    for (const auto &[seat, name] : m_accounts) {
        if (name.isEmpty())
            return false;
    }
    return !m_root.isEmpty() && m_port > 0 && !m_pupilsGroup.isEmpty() && !m_teachersGroup.isEmpty();
}

QString LabRig::account(Seat seat) const
{
    const auto found = m_accounts.find(seat);
    return found == m_accounts.end() ? QString() : found->second;
}

QString LabRig::newScratchFolder(const QString &name) const
{
    QTemporaryDir folder(QDir(m_root).filePath(name + QStringLiteral("-XXXXXX")));
    // Otherwise the folder would be deleted as this function returns its path.
    folder.setAutoRemove(false);
    if (!folder.isValid())
        return {};
    // QTemporaryDir makes the folder for its owner alone; this opens it to the other accounts for
    // reading and entering.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                             | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return folder.path();
}
