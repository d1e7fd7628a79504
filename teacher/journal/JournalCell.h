#pragma once

#include "AttemptJson.h"
#include "SectionState.h"
#include "U_ReportDataType.h"

#include <QColor>
#include <QDate>

#include <cstdint>
#include <optional>
#include <vector>

// One cell of the class journal: the result the pupil's progress keeps, how many attempts
// the answer log holds, and whether the last of them is newer than that result (a pupil
// working now, whose progress is saved when leaving the course, or a result dropped at the
// better-mark question).
struct JournalCell {
    std::uint8_t kind = KindResNotDone;
    std::int32_t mark = 0;
    double date = 0; // DateBegin of the stored result
    int attempts = 0;
    bool newerAttempt = false;
    // A section as a whole (item 0): its state, which says what the cell shows.
    std::optional<SectionState> section;
    // The cell's section against its due date (dueDate invalid: none set).
    DueState due = DueState::None;
    QDate dueDate;

    bool operator==(const JournalCell &) const = default;
};

// `attempts`: the exercise's attempts, oldest first.
JournalCell journalCellOf(const TRecReport &stored, const std::vector<AttemptHead> &attempts);

// The last attempt that gave a result is newer than the stored result when nothing is
// stored, when it ended on a later day than the stored run began, or when it ended on
// that day with another result. The progress keeps days only, so two attempts on one day
// with the stored result are taken as stored.
bool isNewerThanStored(const TRecReport &stored, const AttemptHead &attempt);

// Which attempt the stored result came from: the last one of the stored day with the
// stored result; -1 when none is.
int storedAttemptIndex(const TRecReport &stored, const std::vector<AttemptHead> &attempts);

// The cell's colour: green passed, red failed, grey only the instruction, none for nothing.
QColor journalCellColour(std::uint8_t kind, std::int32_t mark);
// For sorting by mark: a percentage, "зачет" and viewed as 100, "незачет" 0, the instruction
// alone and nothing done below every mark.
int sortingMark(std::uint8_t kind, std::int32_t mark);

// A cell's result is passed; a section's when it is completed.
bool isPassedCell(const JournalCell &cell);
// For sorting by mark, a section by its state: completed with its percentage, completed
// with nothing graded as a viewed exercise, not completed below every mark.
int sortingMarkOf(const JournalCell &cell);
