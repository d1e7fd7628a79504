#pragma once

#include "CourseFault.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A course folder as its author's tool reads it: the course file's exercises, each with its
// material files found on its disk. Read in the current folder, as the course's programs run.
inline constexpr char CourseFileName[] = "InitDB.inr";
inline constexpr char UserListName[] = "UserList.dat";
inline constexpr char DiskDescriptionName[] = "inidisk.ind";
inline constexpr char ScreenSettingsName[] = "ScreenSetings.inr";

// One of those names as text.
inline QString fileNameText(const char *name)
{
    return QString::fromLatin1(name);
}

struct AuthoredExercise {
    int section = 0;  // from 1
    int number = 0;   // within its section, from 1
    std::uint8_t kind = 0;
    std::string variant; // of the kind's exercise, as the course file names it; empty for the kind's own
    std::int32_t reference = 0;
    bool diskFound = false;
    QStringList files; // FileName1 to FileName6 as course paths, joined with the folder as the shell joins them
};

struct AuthoredCourse {
    bool isCourse = false; // the folder has a course file
    int sections = 0;
    int exerciseCount = 0; // in the course file, faulty ones too
    std::vector<AuthoredExercise> exercises; // those of the course file that have no fault
    std::set<std::pair<int, int>> faultyExercises; // section and number of each that has
    std::vector<CourseFault> faults;
};

// Reads the course file and the disk description of the current folder. A fault of the
// course file leaves out only the exercise that has it.
AuthoredCourse readAuthoredCourse();

// The place of an exercise in the course file, in the course's words.
QString exercisePlace(const AuthoredExercise &exercise);

// "5, 8, 10, 12": the kinds whose exercises record the pupil, for a message.
QString recordingKinds();
