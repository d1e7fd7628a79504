#pragma once

#include "ShareTrials.h"

#include <QString>

// The commands that mend what `mirvell-course check --classroom` found, as the
// administrator types them: the folders' rights on the computer where the course folder
// lies (the paths are the ones this computer sees), the mounting and the clock here.
namespace classroom_remedies {

// What the share's file system (`fileSystem` as the system names it: fuse.sshfs, nfs4,
// cifs...) cannot do, and how to mount the folder so that it can.
enum class ShareFeature { ExclusiveCreate, HardLink, RenameOver, Sync, Lock };
QString forShareFeature(ShareFeature feature, const QString &fileSystem);

QString forClock();

// The account cannot make files in `pupils` (the folder of the pupils' folders).
struct FolderRights {
    QString folder;
    QString group;        // the folder's
    bool groupWritable = false;
    bool exists = true;
    QString account;      // the account the check runs as
};
QString forPupilsFolder(const FolderRights &pupils);
// A pupil's folder (or files in it) that the account cannot write; `group` is that of `pupils`.
QString forPupilFolder(const QString &folder, const QString &group);
// What a new file or folder in `pupils` is given keeps the class out of it.
QString forNewFileAccess(const share_trials::NewFileAccess &access, const QString &pupils);
// The teacher's account cannot make files in the course folder (the user list, its lock,
// the due dates).
QString forCourseFolder(const FolderRights &course);

// A path as one word of a shell's command line.
QString shellWord(const QString &text);

} // namespace classroom_remedies
