#pragma once

#include "LabRig.h"
#include "ShareMount.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

// A classroom's course folder on the rig's server, laid out as the README's administrator
// does it: the installed course copied and given its groups and rights by the README's
// own commands (those after its marker «classroom-folder-recipe»), then mounted on the
// class's two workstations and the teacher's computer, each as the account sitting there.
// The destructor unmounts everything and removes the folder.
class ClassroomShare {
public:
    // `options` go to every mount beside the README's (a planted fault: disable_hardlink).
    explicit ClassroomShare(const LabRig &rig, const QStringList &options = {});
    ~ClassroomShare();

    ClassroomShare(const ClassroomShare &) = delete;
    ClassroomShare &operator=(const ClassroomShare &) = delete;

    // Why the share is not there; empty when every computer has mounted it.
    const QString &failure() const { return m_failure; }

    const LabRig &rig() const { return m_rig; }
    // The course folder on the server.
    const QString &serverFolder() const { return m_serverFolder; }
    // The course folder as the computer at the seat mounts it.
    QString mountedAt(LabRig::Seat seat) const;
    // The computer at the seat: its name, and the file that holds its machine identity.
    static QString computerName(LabRig::Seat seat);
    QString machineIdFile(LabRig::Seat seat) const;

    // What was in the course folder once the administrator had laid it out, relative to it,
    // with each one's inode: a file replaced since has another.
    const std::map<QString, quint64> &laidOut() const { return m_laidOut; }

    // Runs shell commands on the server as its administrator, in the course folder; the
    // failure, or empty.
    QString onServer(const QString &commands) const;

private:
    const LabRig &m_rig;
    QString m_scratch;
    QString m_serverFolder;
    std::map<LabRig::Seat, std::unique_ptr<ShareMount>> m_mounts;
    std::map<QString, quint64> m_laidOut;
    QString m_failure;
};

// The README's commands that lay out a classroom's course folder, as it writes them.
QString classroomRecipe();

// Every file and folder below `folder`, relative to it, with its inode.
std::map<QString, quint64> everythingBelow(const QString &folder);
