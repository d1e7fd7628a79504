#pragma once

#include "PupilAccount.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// How long a test waits for one step of the course (a window, a line, the end of a
// program) before it fails: ample for the sanitizer build on a busy machine, and spent
// only when the step never comes.
inline constexpr std::chrono::seconds StepTimeout{60};

// A program of the installed course, started through its launcher under the pupil's
// account: what it says on standard output line by line, and how it ends.
class LaunchedProgram {
public:
    LaunchedProgram(const PupilAccount &account, const QString &launcher, const QProcessEnvironment &environment,
                    const QStringList &arguments = {});
    // A program still running (after a failed test) is ended with all it started.
    ~LaunchedProgram();

    LaunchedProgram(const LaunchedProgram &) = delete;
    LaunchedProgram &operator=(const LaunchedProgram &) = delete;

    // The next line of standard output that starts with the prefix, past the lines taken
    // already; nothing when none comes in time or the program ends first.
    std::optional<QString> nextLine(const QString &prefix, std::chrono::milliseconds timeout = StepTimeout);
    // Every line of standard output so far.
    const QStringList &lines();

    // The exit status once the program has ended; nothing when it has not in time or
    // ended by a signal.
    std::optional<int> exitCode(std::chrono::milliseconds timeout = StepTimeout);
    // Everything the program and its launcher said on standard error so far.
    QString standardError();

private:
    void readOutput();

    QProcess m_process;
    QByteArray m_partialLine;
    QStringList m_lines;
    qsizetype m_taken = 0;
    QByteArray m_errors;
};
