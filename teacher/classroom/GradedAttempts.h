#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// The attempts at an exercise that gave a percentage, as the pupil's answer log keeps
// them, oldest first.
struct GradedAttempt {
    QDate day;
    std::int32_t percentage = 0;
    bool passed = false;

    bool operator==(const GradedAttempt &) const = default;
};
using GradedAttempts = std::map<std::pair<std::int32_t, std::int32_t>, std::vector<GradedAttempt>>; // (section, exercise)

// Reads them for a pupil, given the host path of the pupil's folder.
using GradedAttemptReader = std::function<GradedAttempts(const QString &pupilFolder)>;

// From the heads of the answer log (AnswerLog::index), without its items; a log that
// cannot be read tells nothing.
GradedAttempts gradedAttemptsOf(const QString &pupilFolder);
