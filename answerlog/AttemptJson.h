#pragma once

#include "Attempt.h"
#include "Expected.h"

#include <QByteArray>
#include <QByteArrayView>

// An attempt as one line of the answer log: a JSON object on one line, UTF-8, ending with
// a line feed. The format is described in the README (the course folder).
inline constexpr int AttemptFormatVersion = 1;

QByteArray attemptLine(const Attempt &attempt);
// A line without its line feed; says what is wrong with one that holds no attempt of this
// version.
common::Expected<Attempt> attemptOfLine(QByteArrayView line);

// What the journal's grid needs of an attempt, without its items.
struct AttemptHead {
    QDate day; // the date it ended on, at the place where it ran
    std::int32_t section = 0;
    std::int32_t exercise = 0;
    std::optional<AttemptResult> result;
    std::optional<std::int32_t> seconds = {}; // how long it took; empty when unknown
    bool remark = false;                       // the teacher's re-marking of a run, no run

    bool operator==(const AttemptHead &) const = default;
};

// Takes the head from the line's start where this program wrote the line, so that the
// items need not be read; a line written otherwise is read whole. Fails as attemptOfLine.
common::Expected<AttemptHead> headOfLine(QByteArrayView line);
