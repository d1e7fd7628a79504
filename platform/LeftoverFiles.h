#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace platform {

// What a writer leaves in a folder when it ends in the middle of a write, told by its name:
//   <file>.XXXXXX   the new <file> written under a temporary name before it takes its own
//                   (QSaveFile; six letters or digits)
//   <file>.new      a second name for <file>, given before it takes its own
//   <file>.rmlock   the guard of a process removing the stale lock <file> (FileLock)
//   <file>.take<phrase>-<number>-<writer tag>
//                   a take of one phrase, whole, waiting to go into the recording <file>
struct LeftoverFile {
    enum class Kind { TemporaryCopy, SecondName, RemovalGuard, WaitingTake };
    QString name; // in its folder
    QString of;   // the file it was written for
    Kind kind = Kind::TemporaryCopy;
    int phrase = 0;  // of a waiting take
    QString writer;  // of a waiting take: writerTag() of the session that placed it
};
std::optional<LeftoverFile> leftoverByName(const QString &name);
// The name of a waiting take of `phrase` for the recording `recording` (a file name).
QString waitingTakeName(const QString &recording, int phrase);

// Whether nothing has changed the file for FileLock::StaleAfter, by this computer's clock:
// a writer at work keeps changing its file.
bool untouchedForStaleTime(const QString &path);

// The leftovers in `folder` of the files that `isOurs` accepts, untouched for that time.
// Called under the lock of those files, when none of their writers can still be at work.
std::vector<LeftoverFile> leftoversIn(const QString &folder, const std::function<bool(const QString &of)> &isOurs);
// Removes them, saying on standard error what it removed.
void removeLeftovers(const QString &folder, const std::vector<LeftoverFile> &leftovers);

// The tag a writer puts in the name of a file that it leaves for itself to finish:
// its process and its computer («12345-ws2», the computer's name in letters and digits).
QString writerTag();
// Whether the writer of a tagged file is a process of this computer that still runs. Of
// another computer's writer no computer can tell: its file is left behind once it is
// untouched for the stale-lock time, as a writer at work keeps touching it.
bool writerRunsHere(const QString &tag);
// A tagged file that its writer cannot still be at work on.
bool isLeftBehind(const QString &path, const QString &tag);

} // namespace platform
