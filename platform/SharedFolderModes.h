#pragma once

#include <QString>

class QFileDevice;

namespace platform {

// In a computer lab the course folder lies on a file server and is written by every account
// of the class's group, so what one account creates there must stay writable by the others:
// a new file or folder takes the group of the folder it is made in and, where that folder
// lets its group write, the folder's rights for the group (read and write for a file; read,
// write and search for a folder, which is also setgid where its parent is). Only what this
// account has just made is changed, never what another account made.
//
// A folder left as the system makes it: one that its group cannot write, one that everybody
// may write (/tmp: there is no class to share with), and one with a default ACL, which is
// the administrator's own rule and which the system has applied already.
//
// A failure to change a file is said on standard error and costs nothing else: the file is
// still there for this account.

// For a file just made and still open: a QSaveFile before its commit, a QFile just created.
void shareLikeItsFolder(QFileDevice &justMade);
// For a file or folder just made, by its open descriptor and its path.
void shareLikeItsFolder(int descriptor, const QString &path);
// For a file or folder just made, by its path.
void shareLikeItsFolder(const QString &path);

// As QDir::mkdir: makes one folder, shared like the folder it is made in; false when it
// cannot be made (or is there already).
bool makeSharedFolder(const QString &path);
// As QDir::mkpath: makes the folder and every missing one above it, each shared like the
// folder it is made in; true when the folder is there afterwards.
bool makeSharedPath(const QString &path);

} // namespace platform
