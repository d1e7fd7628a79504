#pragma once

#include "Expected.h"
#include "UserListDocument.h"

#include <QDateTime>
#include <QString>

#include <optional>

// What a pupil's folder keeps of the pupil once the pupil is taken off the list. The
// pupil's own files do not say whose they are (the progress and the answer log know the
// folder's course path, in the recordings' names, and nothing more), so the folder is given
// a note, RemovedFromList.txt: a comment in Russian for whoever opens it, then the pupil's
// line of the list as it stood, in the list's own format. The folder can then come back
// under the same names and order setting.
inline constexpr char RemovalNoteName[] = "RemovedFromList.txt";

// Writes the note into the folder (a host path), whole or not at all.
common::Outcome writeRemovalNote(const QString &folder, const UserListEntry &pupil, const QDateTime &when);

// The pupil the folder's note names; none when there is no note or it cannot be read.
std::optional<UserListEntry> readRemovalNote(const QString &folder);
