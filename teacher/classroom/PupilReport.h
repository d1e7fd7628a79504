#pragma once

#include "ClassResults.h"
#include "GradedAttempts.h"
#include "SectionGrade.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// What the report on one pupil for the parents tells, before it is laid out on pages: the
// pupil's sections with their state and mark, the exercises of every section the pupil has
// begun with their results and the percentages of their attempts, and the exercises to
// repeat.
struct PupilReportExercise {
    std::int32_t number = 0;
    QString title;
    std::uint8_t kind = 0; // KindRes of the stored result
    std::int32_t mark = 0; // MarkRes
    QString result;        // as the reports write it (reportResultText); «Не выполнялось» for none
    QString markText;      // "5" ... "2", «зачет», «незачет»; empty without a mark
    QDate day;             // invalid when not done
    std::vector<GradedAttempt> attempts;
};

struct PupilReportSection {
    std::int32_t number = 0;
    QString title;
    QString state;    // as the reports write it (reportSectionText), «Не начат» when not begun
    std::optional<SectionGrade> grade;
    QString markText; // of the grade; empty without one
    QDate day;        // when it was completed; invalid otherwise
    bool begun = false;
    std::vector<PupilReportExercise> exercises; // empty unless begun
};

// An exercise failed, or not done in a section the pupil has begun.
struct PupilReportRepeat {
    std::int32_t section = 0;
    std::int32_t exercise = 0;
    QString title;  // «Семья — Слова»
    QString reason; // «не сдано (Не выполненно 40%)», «не выполнено», ...
};

struct PupilReport {
    QString courseName;
    QString key;  // the name in the journal
    QString name; // the name the pupil sees
    QDate date;
    std::vector<PupilReportSection> sections;
    std::vector<PupilReportRepeat> toRepeat;
};

// The pupil must be readable.
PupilReport pupilReportOf(const std::vector<ClassSection> &sections, const PupilResults &pupil,
                          const GradedAttempts &attempts, const QString &courseName, QDate date);
