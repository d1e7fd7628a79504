#pragma once

#include "Expected.h"
#include "FileLock.h"
#include "FormerPupils.h"
#include "UserListDocument.h"

#include <QString>

#include <chrono>
#include <functional>
#include <vector>

// The class's pupils as the teacher manages them: the course folder's user list
// (UserList.dat) and the pupils' folders under Pupils. Every change reads the list afresh,
// changes the one pupil and writes the list whole, under a lock that the other
// workstations sharing the course folder respect, so that no change made elsewhere is
// lost. Nothing is ever deleted: a pupil taken off the list keeps the folder with every
// result, and can be brought back with it. A running course sees the change at its next
// choice of pupil. Failures are said in Russian, for the teacher.
//
// The key is the pupil's one name for the programs: the list's first column, and the
// value of MIRVELL_PUPIL on a computer kept for one pupil, which is set on that computer
// and not in the course folder. The progress and the answer log do not hold it (they know
// the pupil's folder), so a key corrected in the list takes every result along.
class PupilRoster {
public:
    struct NewPupil {
        QString key;  // how the journal and the viewer list the pupil
        QString name; // shown to the pupil; empty: the key
        bool strictOrder = false;
    };

    // A change takes a moment: the usual wait outlasts the lock of a computer that went off.
    explicit PupilRoster(QString courseFolder, std::chrono::milliseconds lockWait = FileLock::UsualWait);

    QString userListFile() const;
    QString lockFile() const;
    // The host path of a pupil's folder, given as the list writes it (Pupils\Ivanov).
    QString hostFolder(const QString &coursePath) const;

    common::Expected<std::vector<UserListEntry>> pupils() const;
    // The folders under Pupils of pupils taken off the list, with what each holds.
    common::Expected<std::vector<FormerPupil>> formerPupils() const;

    // Makes the pupil's folder under Pupils, named from the key, and adds the pupil at the
    // end of the list; the entry as written.
    common::Expected<UserListEntry> add(const NewPupil &pupil);
    // Adds the pupil at the end of the list with a folder under Pupils that no pupil of
    // the list uses (Pupils\Kozlov), and with it every result the folder holds; the entry
    // as written. The names follow the rules of add.
    common::Expected<UserListEntry> bringBack(const QString &folder, const NewPupil &pupil);
    common::Outcome rename(const QString &key, const QString &name);
    // Corrects the pupil's key; the folder stays, and a shown name that was the key
    // follows it. The entry as written.
    common::Expected<UserListEntry> changeKey(const QString &key, const QString &newKey);
    common::Outcome setStrictOrder(const QString &key, bool strictOrder);
    // Takes the pupil off the list, leaving a note of the pupil's line in the folder
    // (RemovalNote.h); the host path of the folder that keeps the results.
    common::Expected<QString> remove(const QString &key);

private:
    // Reads the list, applies `change` and writes the list, all under the lock; then,
    // still under it, `afterWritten`.
    common::Outcome edit(const std::function<common::Outcome(UserListDocument &)> &change,
                         const std::function<void()> &afterWritten = {});
    common::Expected<UserListDocument> readDocument() const;
    common::Expected<QString> makePupilFolder(const QString &key, const UserListDocument &document) const;

    QString m_courseFolder;
    std::chrono::milliseconds m_lockWait;
};

// Why a key or shown name cannot go into the list, in Russian; empty when it can.
// `field` names the field in the message («Имя в журнале»).
QString problemOfPupilName(const QString &field, const QString &text);

// Why the key cannot be given to a pupil of the list, in Russian: another pupil has it, or
// has it but for letter case, «ё» and spaces (that pupil is named); empty when it can.
// `except` is the key of the pupil who is to take it, who does not clash with itself.
QString clashOfPupilKey(const UserListDocument &document, const QString &key, const QString &except = {});
