#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

// A result that the course must have stored for a pupil: the node, the result kind and
// mark, whether the run's dates were set (an exercise's are, a section's own record keeps
// its own), and the pupil's recording named in FileRes1.
struct ExpectedResult {
    std::int32_t section;
    std::int32_t item; // 0: the section's own record
    std::uint8_t kind;
    std::int32_t mark;
    bool dated = true;
    QString recording = {};
};

// Reads the progress file in the pupil's folder and checks every record it holds: each
// expected result is there, field by field, its dates a day from `testBegan` to today, and
// every other record holds no result. A pupil without a progress file has no result.
void expectStoredResults(const QString &pupilFolder, const std::vector<ExpectedResult> &expected, QDate testBegan);
