#pragma once

#include <QString>

class QFileDevice;

namespace platform {

// The account this program runs under, as the system names it («ivanov»).
QString accountName();

// «у учётной записи «ivanov» нет права записи в папку «/srv/course/Pupils/Ivanov»»: a
// clause for the people who use the course, saying why nothing can be made or changed in
// the folder, and whose right is missing.
QString noRightToWriteText(const QString &folder);

// Why this account cannot write in `folder`, in the same words, when the folder itself is
// the reason: no right to write there, or a disk protected from writing. `error` is the
// system's error number of the write that failed, where it is known; without it the folder
// is asked. Empty when the folder takes writing and the write failed for another reason.
QString folderRefusalText(const QString &folder, int error = 0);

// The same for a file to be written or replaced: its folder's refusal, else, for a file
// that is there, the account's missing right to write the file itself («у учётной записи
// «ivanov» нет права записи в файл «…»»). Empty when neither is the reason.
QString fileRefusalText(const QString &file);

// Why `file` could not be written, in Russian: the refusal above where that is the reason,
// else «файл «…» не записывается: …» with the file's problem. The system's own words go to
// standard error.
QString fileWriteFailureText(const QFileDevice &file);

} // namespace platform
