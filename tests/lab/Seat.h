#pragma once

#include "ClassroomShare.h"
#include "LabRig.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// How long a test waits for one step of a computer of the class before it fails: ample for
// the sanitizer build on a busy machine, and spent only when the step never comes.
inline constexpr std::chrono::seconds SeatTimeout{60};

// The command line that runs `program` on the computer at the seat: under a computer name
// and machine identity of its own (so that a lock it leaves is another computer's to the
// others), as the account sitting there, with Debian's usual umask, in that computer's
// mount of the course folder.
QStringList seatCommand(const ClassroomShare &share, LabRig::Seat seat, const QString &program,
                        const QStringList &arguments);
// The environment of the account's session: its home, its name.
QProcessEnvironment seatEnvironment(const LabRig &rig, LabRig::Seat seat);

// A program run to its end at a seat.
struct SeatRun {
    int exitCode = -1; // -1: it did not end in time, or ended by a signal
    QString output;
    QString errors;
};
SeatRun runAtSeat(const ClassroomShare &share, LabRig::Seat seat, const QString &program, const QStringList &arguments);

// The class's computer at a seat, running the tests' workstation (tests/lab/LabWorkstationMain.cpp)
// in its mount of the course folder; a running one is killed by the destructor.
class Workstation {
public:
    Workstation(const ClassroomShare &share, LabRig::Seat seat);
    ~Workstation();

    Workstation(const Workstation &) = delete;
    Workstation &operator=(const Workstation &) = delete;

    // Sends a command and gives its answer: "ok ..." or "failed ...", or "" when none came in time.
    QString ask(const QString &command, std::chrono::milliseconds timeout = SeatTimeout);
    // Sends a command without waiting for an answer (the endless ones).
    void send(const QString &command);
    // The next line of output that starts with `prefix`, skipping the others.
    std::optional<QString> nextLine(const QString &prefix, std::chrono::milliseconds timeout = SeatTimeout);
    // Every line of output not taken yet.
    QStringList takeLines();

    qint64 processId() const { return m_process.processId(); }
    void pause() const;
    void resume() const;
    // kill -9: the computer's program ends wherever it is.
    void killHard();
    QString errors();

private:
    void readOutput();

    QProcess m_process;
    QByteArray m_partial;
    QStringList m_lines;
    QByteArray m_errors;
};
