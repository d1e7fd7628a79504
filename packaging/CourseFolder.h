#pragma once

#include "Expected.h"

#include <QString>

// Where the course is started, first found first:
// 1. the folder the person named (command line or MIRVELL_COURSE);
// 2. the classroom folder that the administrator set up for every user of the machine,
//    named in the classroom settings (key `folder` of the group [course]);
// 3. the user's own folder under the XDG data folder, laid out from the installed
//    course on the first start.
struct CoursePlaces {
    QString named;          // 1; empty when none was named
    QString classroom;      // 2; empty when the machine has none
    QString userFolder;     // 3
    QString installedCourse; // what the user's own folder is laid out from
};

// The course folder to start in, checked for the files a course needs; a failure says in
// Russian what is missing or wrong, and where.
common::Expected<QString> chooseCourseFolder(const CoursePlaces &places);

// Makes `userFolder` a course of its own over the installed one: the material (pictures,
// sounds, the course file, the disks) is linked to the installed copy, so an update of the
// package reaches it; the user list, the display setting and the pupils' folders are the
// user's own copies, made once and never overwritten.
common::Outcome layOutUserCourse(const QString &installedCourse, const QString &userFolder);

// The files without which the shell cannot start in a folder, for the checks above.
const QStringList &requiredCourseFiles();
