#pragma once

#include "PupilAccount.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A home of the account for one test, with the folders a desktop session gives a program,
// and the environment that starts the course from it: the launcher lays out the user's
// own course there on the first start, as it does for a pupil.
class PupilHome {
public:
    explicit PupilHome(const PupilAccount &account);

    QString path() const { return m_scratch.path() + QStringLiteral("/home"); }
    // The user's own course folder and a pupil's folder in it ("Ivanov").
    QString courseFolder() const;
    QString pupilFolder(const QString &folderName) const;

    // Everything the course needs and nothing of the machine's: the home's folders, no
    // sound server, no classroom settings, no course disks in drives, the start-up probe on.
    QProcessEnvironment environment() const;

    // A file beside the home that the account can read; its path.
    QString writeFile(const QString &name, const QByteArray &bytes) const;
    // A path beside the home where nothing is yet.
    QString freePath(const QString &name) const { return m_scratch.path() + u'/' + name; }

private:
    QTemporaryDir m_scratch;
};
