/*
 * Starts a program in its own process group and gathers its output whenever a test asks for
 * something. Each query goes through readOutput(), which moves bytes from the process into
 * buffers; nextLine() then advances a cursor over the complete lines, while lines() shows them all
 * regardless of it.
 */
#include "LaunchedProgram.h"

#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

LaunchedProgram::LaunchedProgram(const PupilAccount &account, const QString &launcher,
                                 const QProcessEnvironment &environment, const QStringList &arguments)
{
    const QStringList command = account.command(launcher, arguments);
    // Environment and child modifier take effect at start(), so both are set before it.
    m_process.setProcessEnvironment(environment);
    // A group of its own, so that a test that fails ends the launcher and the program it started.
    m_process.setChildProcessModifier([] { ::setpgid(0, 0); });
    m_process.start(command.front(), command.mid(1));
    EXPECT_TRUE(m_process.waitForStarted()) << qPrintable(command.join(u' ')) << ": " << qPrintable(m_process.errorString());
}

LaunchedProgram::~LaunchedProgram()
{
    // The group is killed only while the started process itself still runs. A negative number
    // addresses the group: process 4242 is signalled as -4242.
    if (m_process.state() == QProcess::NotRunning)
        return;
    ::kill(-static_cast<pid_t>(m_process.processId()), SIGKILL);
    m_process.waitForFinished();
}

void LaunchedProgram::readOutput()
{
    m_errors += m_process.readAllStandardError();
    m_partialLine += m_process.readAllStandardOutput();
    qsizetype end;
    // Splitting bytes before decoding keeps a UTF-8 character that arrives in two reads whole.
    // Text without its newline yet stays in m_partialLine.
    while ((end = m_partialLine.indexOf('\n')) >= 0) {
        m_lines.append(QString::fromUtf8(m_partialLine.left(end)));
        m_partialLine.remove(0, end + 1);
    }
}

std::optional<QString> LaunchedProgram::nextLine(const QString &prefix, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    while (true) {
        readOutput();
        // Lines that do not match are passed over for good, so prefixes must be asked for in the
        // order they are printed.
        for (; m_taken < m_lines.size(); ++m_taken) {
            if (m_lines[m_taken].startsWith(prefix))
                return m_lines[m_taken++];
        }
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired())
            return std::nullopt;
        // Short waits let the loop notice the deadline and the program's end; a zero timeout
        // returns before getting here.
        m_process.waitForReadyRead(50);
    }
}

const QStringList &LaunchedProgram::lines()
{
    readOutput();
    return m_lines;
}

std::optional<int> LaunchedProgram::exitCode(std::chrono::milliseconds timeout)
{
    const bool ended = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(int(timeout.count()));
    readOutput();
    if (!ended || m_process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return m_process.exitCode();
}

QString LaunchedProgram::standardError()
{
    readOutput();
    return QString::fromUtf8(m_errors);
}
