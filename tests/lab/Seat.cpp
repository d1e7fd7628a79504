/*
 * Runs programs as if each sat at a separate computer of the class, either once to the end
 * (runAtSeat) or as a process that is sent commands over its standard input (Workstation). Both
 * build their command line and environment with seatCommand and seatEnvironment, and start in the
 * seat's mount, which must therefore exist beforehand. Workstation gathers output in readOutput,
 * which nothing calls in the background: lines arrive only while one of its methods is reading.
 */
#include "Seat.h"

#include <QDeadlineTimer>

#include <csignal>

namespace {

// Run as root inside namespaces of its own, then as the account: $0 the computer's name,
// $1 its machine identity, $2 the account, the program and its arguments after.
constexpr char ComputerOfItsOwn[] = R"(hostname "$0"
for identity in /etc/machine-id /var/lib/dbus/machine-id; do
    if [ -e "$identity" ]; then mount --bind "$1" "$identity"; fi
done
umask 022
account="$2"
shift 2
exec setpriv --reuid="$account" --regid="$account" --init-groups -- "$@")";

} // namespace

// sh takes the words after its script as $0, $1 and so on: computer name, identity file, account,
// program. After `shift 2` the program is first in "$@", followed by its arguments. With -e a
// failed hostname or mount ends the shell before the program could run under this machine's own
// identity.
QStringList seatCommand(const ClassroomShare &share, LabRig::Seat seat, const QString &program,
                        const QStringList &arguments)
{
    // unshare, sh and setpriv each become the next one, so that the process is the program.
    return QStringList{QStringLiteral("unshare"), QStringLiteral("--uts"), QStringLiteral("--mount"), QStringLiteral("--"),
                       QStringLiteral("sh"), QStringLiteral("-e"), QStringLiteral("-c"), QString::fromLatin1(ComputerOfItsOwn),
                       ClassroomShare::computerName(seat), share.machineIdFile(seat), share.rig().account(seat), program}
           + arguments;
}

QProcessEnvironment seatEnvironment(const LabRig &rig, LabRig::Seat seat)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These would point the program at the folders and display of whoever runs the tests; without
    // the XDG ones, paths are derived from HOME.
    for (const char *name : {"XDG_RUNTIME_DIR", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), rig.home(seat));
    environment.insert(QStringLiteral("USER"), rig.account(seat));
    environment.insert(QStringLiteral("LOGNAME"), rig.account(seat));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

SeatRun runAtSeat(const ClassroomShare &share, LabRig::Seat seat, const QString &program, const QStringList &arguments)
{
    const QStringList command = seatCommand(share, seat, program, arguments);
    QProcess process;
    process.setProcessEnvironment(seatEnvironment(share.rig(), seat));
    process.setWorkingDirectory(share.mountedAt(seat));
    process.start(command.front(), command.mid(1));
    SeatRun run;
    const bool ended = process.waitForFinished(static_cast<int>(std::chrono::milliseconds(SeatTimeout).count()));
    if (!ended)
        process.kill();
    // Collects the process after a kill; one that has already ended makes this return at once. The
    // output written until then is still read below, while exitCode stays -1.
    process.waitForFinished();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    if (ended && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    return run;
}

Workstation::Workstation(const ClassroomShare &share, LabRig::Seat seat)
{
    const QStringList command = seatCommand(share, seat, QStringLiteral(LAB_WORKSTATION), {});
    m_process.setProcessEnvironment(seatEnvironment(share.rig(), seat));
    m_process.setWorkingDirectory(share.mountedAt(seat));
    m_process.start(command.front(), command.mid(1));
    // Waits only for the launch, not for the workstation to be ready; commands sent earlier wait
    // in the pipe until it reads them.
    m_process.waitForStarted();
}

Workstation::~Workstation()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    resume();
    m_process.kill();
    m_process.waitForFinished();
}

// Moves whole lines to m_lines and keeps the rest: "ok\nsav" yields the line "ok" and leaves "sav"
// in m_partial until its newline comes. Decoding whole lines also keeps a UTF-8 character from
// being cut in two.
void Workstation::readOutput()
{
    m_errors += m_process.readAllStandardError();
    m_partial += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_partial.indexOf('\n')) >= 0) {
        m_lines << QString::fromUtf8(m_partial.left(end));
        m_partial.remove(0, end + 1);
    }
}

void Workstation::send(const QString &command)
{
    m_process.write((command + u'\n').toUtf8());
    m_process.waitForBytesWritten();
}

QString Workstation::ask(const QString &command, std::chrono::milliseconds timeout)
{
    readOutput();
    // Drops lines left from before, since the empty prefix below accepts whichever line comes
    // first.
    m_lines.clear();
    send(command);
    const auto answer = nextLine(QString(), timeout);
    return answer.value_or(QString());
}

// Lines before the match are discarded, those after it stay for the next call. Output is read
// before the process state is checked, so the last lines of an ended program are still found.
std::optional<QString> Workstation::nextLine(const QString &prefix, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    for (;;) {
        readOutput();
        while (!m_lines.isEmpty()) {
            const QString line = m_lines.takeFirst();
            if (line.startsWith(prefix))
                return line;
        }
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired())
            return std::nullopt;
        // Short waits, so that the deadline is looked at again even when nothing is written.
        m_process.waitForReadyRead(50);
    }
}

QStringList Workstation::takeLines()
{
    readOutput();
    QStringList lines;
    lines.swap(m_lines);
    return lines;
}

// The signal reaches the workstation itself because each launcher in seatCommand replaces itself
// with the next, keeping the process number.
void Workstation::pause() const
{
    ::kill(static_cast<pid_t>(m_process.processId()), SIGSTOP);
}

void Workstation::resume() const
{
    ::kill(static_cast<pid_t>(m_process.processId()), SIGCONT);
}

void Workstation::killHard()
{
    ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
    m_process.waitForFinished();
    // Keeps what the program wrote before it was killed, for takeLines and errors.
    readOutput();
}

QString Workstation::errors()
{
    readOutput();
    return QString::fromUtf8(m_errors);
}
