#pragma once

#include "UserListDocument.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// A folder under the course's Pupils that holds a pupil's files (the progress, the
// answer log, recordings) and that no pupil of the list uses: a pupil taken off the list,
// whose results wait to be brought back.
struct FormerPupil {
    QString folder; // as the list writes it: Pupils\Kozlov
    std::optional<UserListEntry> asListed; // the pupil as the list held them, from the folder's note
    bool hasProgress = false;
    int attempts = 0;   // in the answer log, its archives included
    int recordings = 0; // S<section>_<exercise>.wav
    QDate lastResult;   // invalid when nothing in the folder is dated

    // The name to show and to offer: the key the folder's note gives, else the folder's name.
    QString name() const;
    // What the folder holds, in Russian: «прогресс, 12 попыток, 3 записи голоса; последний
    // результат 02.03.2026».
    QString contents() const;
};

// The former pupils of the course folder (a host path), by folder name. `listed` are the
// pupils of the list: their folders are compared as the course finds a folder.
std::vector<FormerPupil> formerPupils(const QString &courseFolder, const std::vector<UserListEntry> &listed);
