/*
 * Finds the installed tree through a record file whose path is compiled in, and builds a throwaway
 * hard-linked copy of it. The copy is usable only while its temporary folder is held: each failed
 * step drops the folder, which makes root() empty, and later calls go by that.
 */
#include "InstalledCourse.h"

#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

QString InstalledCourse::root()
{
    QFile record(QStringLiteral(MIRVELL_ENDTOEND_INSTALL_RECORD));
    if (!record.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no installed course: " << qPrintable(record.fileName()) << ": "
                      << qPrintable(record.errorString())
                      << " (ctest installs it for the tests labelled endtoend: ctest -L endtoend)";
        return {};
    }
    return QString::fromLocal8Bit(record.readAll()).trimmed();
}

InstalledCopy::InstalledCopy()
{
    namespace fs = std::filesystem;
    const QString installed = InstalledCourse::root();
    if (installed.isEmpty())
        return;
    // Beside the installed tree, so that the links stay on its file system.
    m_folder.emplace(installed + QStringLiteral("/copy-XXXXXX"));
    // The error text has to be read before the reset, which destroys the folder object.
    if (!m_folder->isValid()) {
        ADD_FAILURE() << "cannot make a folder for a copy of the installed course: " << qPrintable(m_folder->errorString());
        m_folder.reset();
        return;
    }
    std::error_code error;
    // QTemporaryDir makes its folder for the owner alone; without this, a course started under
    // another account could not reach the programs inside.
    fs::permissions(root().toStdString(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                              | fs::perms::others_read | fs::perms::others_exec, error);
    if (!error)
        fs::copy((installed + QStringLiteral("/usr")).toStdString(), (root() + QStringLiteral("/usr")).toStdString(),
                 fs::copy_options::recursive | fs::copy_options::create_hard_links, error);
    // Catches a failure of either step, since the copy is skipped when the permissions could not
    // be set.
    if (error) {
        ADD_FAILURE() << "copying the installed course into " << qPrintable(root()) << ": " << error.message();
        m_folder.reset();
    }
}

bool InstalledCopy::removeProgramFile(const QString &name) const
{
    // With an empty root the path below would be /usr/lib/mirvell-english on the machine itself,
    // so nothing may be removed then.
    if (root().isEmpty())
        return false;
    QFile file(InstalledCourse::programs(root()) + u'/' + name);
    // Only the copy's link goes; the installed tree keeps its own link to the same file.
    if (!file.remove()) {
        ADD_FAILURE() << "cannot take away " << qPrintable(file.fileName()) << ": " << qPrintable(file.errorString());
        return false;
    }
    return true;
}
