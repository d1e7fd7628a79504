#pragma once

#include <QDate>

#include <cstdint>
#include <optional>
#include <vector>

// Passed: viewed, "зачет", or a percentage at the pass mark or above. A failed exercise
// was done, but it is not done as a teacher counts the work still to do.
bool isPassedResult(std::uint8_t kindRes, std::int32_t markRes);

// One stored result as the section's state reads it.
struct StoredResult {
    std::uint8_t kind = 0;
    std::int32_t mark = 0;
    double date = 0; // DateBegin, days since 30 December 1899
};

// A pupil's state of a section, the same in the journal, the export and the overview:
// completed (by its own record) with its percentage, or completed with nothing in it
// graded and so no percentage; or not completed, with the exercises passed or viewed of
// all. `lastDay` is the newest day among its exercises' results: the course keeps no day
// of its own for the section, so this is when it was finished, for a completed one.
struct SectionState {
    bool completed = false;
    std::optional<std::int32_t> percentage; // completed with a mark
    int passed = 0;
    int exercises = 0;
    QDate lastDay;

    // The school mark of the percentage: 5, 4 or 3; 0 without one.
    int schoolMark() const;

    bool operator==(const SectionState &) const = default;
};

SectionState sectionStateOf(const StoredResult &section, const std::vector<StoredResult> &exercises);

// Where a section stands against its due date, as of `today`: not due (no date, or the
// date not passed and the section not done), done in time, done after the date, or not
// done when the date has passed. The due day itself is still in time.
enum class DueState { None, Pending, InTime, Late, Overdue };
DueState dueStateOf(const SectionState &state, QDate due, QDate today);
