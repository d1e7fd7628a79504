#pragma once

#include "LabRig.h"

#include <QString>
#include <QStringList>

// A folder of the classroom's server mounted on a computer of the class through sshfs, as
// the account of the one who sits there: what is made through it is that account's on the
// server, and the server's rights decide what it may do. Unmounted again by the destructor.
class ShareMount {
public:
    // `options` are sshfs's own (-o), beside those the README gives for a classroom.
    ShareMount(const LabRig &rig, LabRig::Seat seat, const QString &serverFolder, const QString &mountPoint,
               const QStringList &options = {});
    ~ShareMount();

    ShareMount(const ShareMount &) = delete;
    ShareMount &operator=(const ShareMount &) = delete;

    bool mounted() const { return m_mounted; }
    // Why it is not mounted.
    const QString &failure() const { return m_failure; }
    const QString &path() const { return m_mountPoint; }

private:
    QString m_mountPoint;
    bool m_mounted = false;
    QString m_failure;
};

// The sshfs options of the README's classroom mount (dir_cache=no: sshfs would keep a folder's
// listing for 20 s, hiding from this computer what another one wrote meanwhile), and
// allow_other: the rig mounts as root for the account at the seat, as that account's own
// session does in a classroom.
QStringList classroomMountOptions();
