#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// One item of an exercise as the pupil answered it.
struct AttemptItem {
    QString task;        // what was asked
    QString answer;      // what the pupil gave; empty when nothing
    QStringList accepted; // the answers the key accepts, the one shown first
    bool right = false;
    // The key as the material writes it, when shorter than `accepted`: "I (have) got a
    // sister" for the two answers it stands for. Empty when it is `accepted` itself.
    QStringList key = {};

    bool operator==(const AttemptItem &) const = default;
};

// One phrase's take in the pupil's recording: where it lies in the file, in frames.
struct AttemptTake {
    int phrase = 0; // from 1, as the phrases stand in the material
    std::int64_t firstFrame = 0;
    std::int64_t frames = 0;
    QString text;  // the phrase as the material gives it; empty when unknown
    QString model; // the model's sound as the workstation found it, a full path; empty when none

    bool operator==(const AttemptTake &) const = default;
};

// The result an attempt gave, as it went into the progress record.
struct AttemptResult {
    std::uint8_t kind = 0; // KindRes
    std::int32_t mark = 0; // MarkRes

    bool operator==(const AttemptResult &) const = default;
};

// One run of an exercise, from its opening to its end, whichever way it ended.
struct Attempt {
    QDateTime time; // when it ended, local time with its offset
    QDateTime began; // when it was opened, the same way; invalid in lines written before it was kept
    // Not a run but the teacher's re-marking of one, after its key took an answer it had
    // missed: when the run re-marked ended. Invalid for a run of the exercise.
    QDateTime remarkOf;
    std::int32_t section = 0;
    std::int32_t exercise = 0;
    std::uint8_t kind = 0; // the exercise's KindExec
    QString title;
    std::optional<AttemptResult> result; // empty: the exercise left no result
    std::vector<AttemptItem> items;
    QString recording; // the course path of the pupil's recording; empty when none
    std::vector<AttemptTake> takes;

    bool operator==(const Attempt &) const = default;
};

// How long a run took, in whole seconds; empty when its start is unknown or lies after its end
// (a clock set back while it ran).
std::optional<std::int32_t> secondsSpent(const QDateTime &began, const QDateTime &ended);
