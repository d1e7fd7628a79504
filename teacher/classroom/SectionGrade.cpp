/*
 * Reduces a pupil's completed section to one grade and words it, taking the day and percentage
 * from the section's state and going through the exercises only to choose between percentage and
 * pass or fail.
 */
#include "SectionGrade.h"

#include "U_ReportDataType.h"

std::optional<SectionGrade> sectionGradeOf(const PupilResults &pupil, const ClassSection &section)
{
    const SectionState state = pupil.sectionState(section);
    if (!state.completed || !state.percentage)
        return std::nullopt;
    // Three pass-or-fail exercises marked 1, 1 and 0 give passFail 3 and passes 2, so the section
    // is not passed; one graded exercise beside them makes it a percentage instead.
    bool graded = false;
    int passFail = 0;
    int passes = 0;
    for (const ClassExercise &exercise : section.exercises) {
        const NodeResult &result = pupil.result(section.number, exercise.number);
        graded = graded || isGraded(result.kind);
        if (result.kind == KindResPassFail) {
            ++passFail;
            // Any mark other than 0 counts as one pass.
            passes += result.mark != 0;
        }
    }
    SectionGrade grade;
    grade.day = state.lastDay;
    // Such a section's own percentage is the share of its passes; the register wants the
    // pass or the fail.
    if (!graded && passFail > 0)
        grade.kind = passes == passFail ? SectionGrade::Kind::Passed : SectionGrade::Kind::NotPassed;
    else
        grade.percentage = *state.percentage;
    return grade;
}

QString sectionMarkText(const SectionGrade &grade)
{
    switch (grade.kind) {
    case SectionGrade::Kind::Passed:
        return schoolMarkText(KindResPassFail, 1);
    case SectionGrade::Kind::NotPassed:
        return schoolMarkText(KindResPassFail, 0);
    case SectionGrade::Kind::Percentage:
        break;
    }
    return schoolMarkText(KindResPercentPassed, grade.percentage);
}
