#pragma once

#include "ClassroomShare.h"

#include <QStringList>

// What the course's programs made (or replaced) in the share's course folder since it was laid out,
// each checked as the class needs it: made in a folder its group may write, a file has that
// folder's group and read and write for the group, a folder also search and the setgid bit.
// A file under a staged name (a lock or a save being written, "Progress.lock.Ab3dE9") is its
// writer's alone until it takes its own name, and is only listed: another account may find
// it before its writer has shared it, and never writes it.
struct SharedFilesAudit {
    QStringList made;      // relative to the course folder
    QStringList keptOut;   // each thing made that the group cannot go on writing, and why

    static SharedFilesAudit of(const ClassroomShare &share);
};
