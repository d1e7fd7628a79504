#include "PupilHome.h"

#include "InstalledCourse.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

PupilHome::PupilHome(const PupilAccount &account)
{
    // Others may pass through the scratch folder to the home, and read the files beside it.
    QFile::setPermissions(m_scratch.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const QDir scratch(m_scratch.path());
    for (const QString &folder : {QStringLiteral("home"), QStringLiteral("runtime")}) {
        EXPECT_TRUE(scratch.mkdir(folder)) << qPrintable(scratch.filePath(folder));
        account.own(scratch.filePath(folder));
    }
    // The runtime folder is the user's alone, as a session gives it.
    QFile::setPermissions(scratch.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString PupilHome::courseFolder() const
{
    return path() + QStringLiteral("/.local/share/mirvell-english/course");
}

QString PupilHome::pupilFolder(const QString &folderName) const
{
    return courseFolder() + QStringLiteral("/Pupils/") + folderName;
}

QProcessEnvironment PupilHome::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Nothing of the developer's own automation settings reaches the course.
    for (const QString &name : environment.keys()) {
        if (name.startsWith(QLatin1String("MIRVELL_")))
            environment.remove(name);
    }
    environment.insert(QStringLiteral("HOME"), path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), path() + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), path() + QStringLiteral("/.local/state"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), path() + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), freePath(QStringLiteral("runtime")));
    // A sound server that is not there: the course goes on without sound, and no client
    // starts a server of its own for the test's user.
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + freePath(QStringLiteral("no-sound-server")));
    environment.insert(QStringLiteral("MIRVELL_CLASSROOM_SETTINGS"), freePath(QStringLiteral("no-classroom.conf")));
    environment.insert(QStringLiteral("MIRVELL_DRIVES"), QString());
    environment.insert(QStringLiteral("MIRVELL_STARTUP_PROBE"), QStringLiteral("1"));
    // The sanitizer build's programs read their leak suppressions where the account can.
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
                       QStringLiteral("suppressions=") + InstalledCourse::leakSuppressions());
    return environment;
}

QString PupilHome::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(freePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        << qPrintable(file.fileName()) << ": " << qPrintable(file.errorString());
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return file.fileName();
}
