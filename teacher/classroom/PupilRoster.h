#pragma once

#include "Expected.h"
#include "FileLock.h"
#include "UserListDocument.h"

#include <QString>

#include <functional>
#include <vector>

// The class's pupils as the teacher manages them: the course folder's user list
// (UserList.dat) and the pupils' folders under Pupils. Every change reads the list afresh,
// changes the one pupil and writes the list whole, under a lock that the other
// workstations sharing the course folder respect, so that no change made elsewhere is
// lost. Nothing is ever deleted: a pupil taken off the list keeps the folder with every
// result. A running course sees the change at its next choice of pupil. Failures are said
// in Russian, for the teacher.
class PupilRoster {
public:
    static const FileLock::Timing DefaultLockTiming;

    struct NewPupil {
        QString key;  // how the journal and the viewer list the pupil
        QString name; // shown to the pupil; empty: the key
        bool strictOrder = false;
    };

    explicit PupilRoster(QString courseFolder, FileLock::Timing lockTiming = DefaultLockTiming);

    QString userListFile() const;
    QString lockFile() const;
    // The host path of a pupil's folder, given as the list writes it (Pupils\Ivanov).
    QString hostFolder(const QString &coursePath) const;

    common::Expected<std::vector<UserListEntry>> pupils() const;

    // Makes the pupil's folder under Pupils, named from the key, and adds the pupil at the
    // end of the list; the entry as written.
    common::Expected<UserListEntry> add(const NewPupil &pupil);
    common::Outcome rename(const QString &key, const QString &name);
    common::Outcome setStrictOrder(const QString &key, bool strictOrder);
    // Takes the pupil off the list; the host path of the folder that keeps the results.
    common::Expected<QString> remove(const QString &key);

private:
    // Reads the list, applies `change` and writes the list, all under the lock.
    common::Outcome edit(const std::function<common::Outcome(UserListDocument &)> &change);
    common::Expected<UserListDocument> readDocument() const;
    common::Expected<QString> makePupilFolder(const QString &key, const UserListDocument &document) const;

    QString m_courseFolder;
    FileLock::Timing m_lockTiming;
};

// Why a key or shown name cannot go into the list, in Russian; empty when it can.
// `field` names the field in the message («Имя в журнале»).
QString problemOfPupilName(const QString &field, const QString &text);
