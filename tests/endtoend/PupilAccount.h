#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

// The computer account the course runs under: an ordinary user's, as in a classroom. Tests
// run as root start the course as `nobody` and read what it wrote as root; any other user
// starts it as themselves.
class PupilAccount {
public:
    PupilAccount();

    // The command line that starts the program under the account.
    QStringList command(const QString &program, const QStringList &arguments) const;
    // Makes the file or folder the account's own; false, after saying why, when it cannot.
    bool own(const QString &path) const;

private:
    bool m_switchesUser = false;
    uid_t m_user = 0;
    gid_t m_group = 0;
};
