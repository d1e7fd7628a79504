#pragma once

#include "ClassResults.h"

#include <QDate>
#include <QString>

#include <optional>

// The mark a pupil earned for a completed section: its percentage, or, for a section that
// holds nothing graded in percent but exercises passed or failed, whether every one of
// those was passed. The day is when the section was completed (SectionState::lastDay).
struct SectionGrade {
    enum class Kind { Percentage, Passed, NotPassed };
    Kind kind = Kind::Percentage;
    std::int32_t percentage = 0; // Kind::Percentage only
    QDate day;                   // invalid when no result of the section is dated
};

// Empty for a section the pupil has not completed, and for one completed with nothing in
// it to mark (only texts to read, words to hear).
std::optional<SectionGrade> sectionGradeOf(const PupilResults &pupil, const ClassSection &section);

// The grade as the course's marks read: "5", "4" or "3", «зачет» or «незачет».
QString sectionMarkText(const SectionGrade &grade);
