#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// A program started as if on another computer of the class: in namespaces of its own, with
// another computer's name and machine identity, on the same files. Killing the process
// started kills the program too, as a workstation that went off. Needs root and unshare.
class AnotherComputer {
public:
    explicit AnotherComputer(const QString &name);

    // Why programs cannot be started this way here; empty when they can.
    const QString &problem() const { return m_problem; }
    const QString &name() const { return m_name; }
    // The program and arguments that start `program` with `arguments` there.
    QString program() const;
    QStringList arguments(const QString &program, const QStringList &arguments) const;

private:
    QString m_name;
    QTemporaryDir m_scratch;
    QString m_problem;
};
