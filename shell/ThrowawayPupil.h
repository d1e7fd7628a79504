#pragma once

#include "Expected.h"
#include "U_UserDataType.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// The pupil a course author tries an exercise as: no pupil list names it, it has done
// nothing and works in free order. Its folder is made afresh in the system's temporary
// folder, never inside the course folder, and goes with everything in it (the progress,
// the answer log, the recordings) when the pupil does.
class ThrowawayPupil {
public:
    // Fails, in Russian, when no temporary folder can be made, when the temporary folder
    // lies inside `courseFolder`, or when the pupil record cannot hold its path.
    static common::Expected<std::unique_ptr<ThrowawayPupil>> make(const QString &courseFolder);

    const TRecUser &record() const { return m_record; }
    QString folder() const { return m_folder.path(); }

    // The name the exercise windows and the course window show.
    static QString name();

private:
    ThrowawayPupil();

    QTemporaryDir m_folder;
    TRecUser m_record{};
};
