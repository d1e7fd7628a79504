#pragma once

#include <QString>

#include <chrono>

// The trials of what the course's programs ask of a folder that a class shares, each made
// inside `scratch`, a folder of the check's own that the caller removes again. Each gives
// what failed, in Russian with the system's own words in brackets, or an empty text when
// the folder does what is asked.
namespace share_trials {

// A file is made only while no file has its name: of two computers taking one lock, one wins.
QString exclusiveCreate(const QString &scratch);
// A file gets a second name: the progress keeps its copy before a save so.
QString hardLink(const QString &scratch);
// A file takes the place of another in one rename: every save and recording is put in place so.
QString renameOver(const QString &scratch);
// What was written is made durable: the file's bytes and the folder's list of names.
QString sync(const QString &scratch);
// A lock is taken, refused to a second taker while it is held, and gone once released.
QString lock(const QString &scratch);

// What a file and a folder made in `scratch` as the course's programs make them are given,
// against the folder they are shared through (`shared`, the folder `scratch` was made in): its group, write for the
// group where it grants that, and a folder's setgid bit that hands the group on.
struct NewFileAccess {
    QString shared;       // the folder
    QString sharedGroup;  // its group
    QString fileGroup;    // the group the new file got
    QString permissions;  // the new file's, as ls shows them: rw-r--r--
    bool groupWritable = false; // `shared` grants its group write
    bool fileWritableForGroup = false;
    bool folderHandsGroupOn = false; // the new folder got the setgid bit
    QString failure; // the file or folder could not be made; the rest is then empty

    bool groupKept() const { return fileGroup == sharedGroup; }
    // Empty when every account of the group can go on writing what was made.
    QString problem() const;
};
NewFileAccess newFileAccess(const QString &scratch, const QString &shared);

// The share's clock against this computer's: the time a new file is given against now.
QString clock(const QString &scratch, std::chrono::milliseconds tolerance);

} // namespace share_trials
