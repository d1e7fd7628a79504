#pragma once

#include <QString>
#include <QStringList>

#include <map>

// The classroom's file server on this machine (tests/lab/lab-rig): an OpenSSH server of its
// own on 127.0.0.1, a group of pupils and one of teachers, and three accounts: two pupils'
// (each sitting at a workstation of its own) and a teacher's, in both groups.
//
// Under CTest the rig is the fixture's (MIRVELL_LAB_RIG names the file it described itself
// in); a program run by hand, or a benchmark, starts a rig of its own and stops it at exit.
class LabRig {
public:
    enum class Seat { Workstation1, Workstation2, Teacher };

    static const LabRig &shared();

    // Why the classroom's tests cannot run here (no FUSE, not root); empty when they can.
    const QString &skipReason() const { return m_skipReason; }
    // Why the rig is not there though it should be (the tests fail then); empty when it is.
    const QString &failure() const { return m_failure; }
    bool ready() const { return m_skipReason.isEmpty() && m_failure.isEmpty(); }

    const QString &root() const { return m_root; } // the server's scratch folder
    int port() const { return m_port; }
    const QString &pupilsGroup() const { return m_pupilsGroup; }
    const QString &teachersGroup() const { return m_teachersGroup; }

    QString account(Seat seat) const;
    QString home(Seat seat) const { return m_root + QStringLiteral("/home/") + account(seat); }
    QString privateKey(Seat seat) const { return m_root + QStringLiteral("/keys/") + account(seat); }
    QString knownHosts() const { return m_root + QStringLiteral("/known_hosts"); }

    // A folder for a test's server side and its mounts, empty, readable by every account.
    QString newScratchFolder(const QString &name) const;

    LabRig(const LabRig &) = delete;
    LabRig &operator=(const LabRig &) = delete;
    ~LabRig();

private:
    LabRig();
    bool read(const QString &stateFile);

    QString m_skipReason;
    QString m_failure;
    QString m_ownState; // the rig this process started, to stop at exit
    QString m_root;
    int m_port = 0;
    QString m_pupilsGroup;
    QString m_teachersGroup;
    std::map<Seat, QString> m_accounts;
};

// The folder of the rig's script and the build's programs.
QString labRigScript();
