/*
 * Decides once, at construction, whether the course must run as another user, and keeps that
 * user's ids. Both other methods follow this choice: without a switch, commands pass unchanged and
 * ownership is left alone.
 */
#include "PupilAccount.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

namespace {

constexpr char UnprivilegedUser[] = "nobody";

} // namespace

PupilAccount::PupilAccount()
{
    if (::geteuid() != 0)
        return;
    // The entry lies in storage that a later lookup may overwrite, so the ids are copied out at
    // once.
    const passwd *entry = ::getpwnam(UnprivilegedUser);
    if (!entry) {
        ADD_FAILURE() << "the tests run as root, and there is no user \"" << UnprivilegedUser << "\" to run the course as";
        return;
    }
    m_switchesUser = true;
    m_user = entry->pw_uid;
    m_group = entry->pw_gid;
}

// The separator -- ends setpriv's own options, so the program's arguments are not taken for them;
// --clear-groups drops the supplementary groups of root.
QStringList PupilAccount::command(const QString &program, const QStringList &arguments) const
{
    if (!m_switchesUser)
        return QStringList{program} + arguments;
    // setpriv keeps the environment and becomes the program itself, so its process is the program's.
    return QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(m_user),
                       QStringLiteral("--regid=%1").arg(m_group), QStringLiteral("--clear-groups"), QStringLiteral("--"),
                       program}
           + arguments;
}

bool PupilAccount::own(const QString &path) const
{
    if (!m_switchesUser)
        return true;
    // Changes this one path only, not what a folder contains.
    if (::chown(QFile::encodeName(path).constData(), m_user, m_group) != 0) {
        ADD_FAILURE() << "cannot give " << qPrintable(path) << " to the user \"" << UnprivilegedUser
                      << "\": " << std::strerror(errno);
        return false;
    }
    return true;
}
