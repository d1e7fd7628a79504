#pragma once

#include "Expected.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The attempts that could not go into a pupil's answer log (the folder could not be
// written, another computer held the log too long), kept on this computer for this
// account beside the recovery file of the same folder's progress (RecoveryPlace.h):
// <name>.answers.jsonl, a line each, the oldest first. The next attempt written into that
// log on this computer takes them along, before itself.
class WaitingAttempts {
public:
    explicit WaitingAttempts(const QString &pupilFolder);

    QString path() const;

    // Adds a line (its line feed included); fails saying why, in Russian.
    common::Outcome keep(const QByteArray &line) const;

    // Hands the lines waiting (none, most often) to `write`, and forgets them once it has
    // written them; under this computer's lock of the file, so that a line kept meanwhile
    // by another session of this computer stays.
    common::Outcome writeWith(const std::function<common::Outcome(const QByteArray &waitingLines)> &write) const;

private:
    QString lockFile() const;

    QString m_name;
};
