#pragma once

#include "FileLock.h"

#include <QString>

#include <chrono>
#include <vector>

// One thing the course's programs need of a course folder that a class shares, as it was
// tried.
struct ClassroomTrial {
    QString need;    // what is needed, in Russian: «Файл создаётся, только если его ещё нет»
    QString problem; // what failed; empty when it works
    QString remedy;  // the command that mends it; empty when it works

    bool works() const { return problem.isEmpty(); }
};

// A pupil's account writes into the pupils' folders; a teacher's also into the course
// folder itself (the user list, its lock, the due dates) and makes the pupils' folders.
enum class ClassroomRole { Pupil, Teacher };

// What `mirvell-course check --classroom` finds of the course folder that is the current
// folder, tried as the account it runs under, on this computer: in a scratch folder under
// Pupils that it removes again, the share's exclusive create, hard links, rename over a
// file, sync, a lock taken and released, the group and permissions of a new file and
// folder, and the share's clock against this computer's; then whether the account can
// write into every pupil's folder of the list and its files; for a teacher, whether it
// can write into the course folder.
struct ClassroomCheck {
    QString fileSystem; // the course folder's, as the system names it: fuse.sshfs, nfs4, ext4
    QString account;    // the account as the share knows it (the owner of what it made)
    ClassroomRole role = ClassroomRole::Pupil;
    bool isCourse = false;
    int pupilFolders = 0; // of the list, tried
    std::vector<ClassroomTrial> trials;

    int faults() const;
    bool passed() const { return isCourse && faults() == 0; }
};

// The temporary files of a process that is gone are cleared once the share's time of them
// is older than a lock's stale time by this computer's clock: clocks further apart than
// half that time would clear a live writer's file, or keep a dead one's for long.
inline constexpr std::chrono::milliseconds ClockTolerance = FileLock::StaleAfter / 2;

ClassroomCheck checkClassroom(ClassroomRole role);
