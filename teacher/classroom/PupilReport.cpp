/*
 * Turns one pupil's stored results and graded attempts into the values the report is painted from.
 * pupilReportOf walks the course's sections in order and has exerciseOf fill in the exercises of
 * those the pupil has begun. The same walk gathers the exercises to repeat, so that list keeps the
 * order of the course and takes nothing from a section not begun.
 */
#include "PupilReport.h"

#include "DayDate.h"
#include "ResultTexts.h"
#include "SectionGrade.h"
#include "U_ReportDataType.h"

#include <algorithm>
#include <cassert>

namespace {

bool failed(const NodeResult &result)
{
    // A pass/fail result keeps its outcome in the mark, 0 for a failure, while a percentage keeps
    // it in the kind: the percentage itself is not looked at here.
    return result.kind == KindResPercentFailed || (result.kind == KindResPassFail && result.mark == 0);
}

QString reasonToRepeat(const NodeResult &result)
{
    if (failed(result))
        return QStringLiteral("не сдано (%1)").arg(reportResultText(result.kind, result.mark));
    if (result.kind == KindResInstructionOnly)
        return QStringLiteral("прочитана только инструкция");
    return QStringLiteral("не выполнено");
}

PupilReportExercise exerciseOf(const PupilResults &pupil, const ClassSection &section, const ClassExercise &exercise,
                               const GradedAttempts &attempts)
{
    const NodeResult &result = pupil.result(section.number, exercise.number);
    PupilReportExercise line{exercise.number, exercise.title, result.kind, result.mark, reportResultText(result.kind, result.mark),
                             schoolMarkText(result.kind, result.mark), {}, {}};
    if (result.kind == KindResNotDone)
        line.result = QStringLiteral("Не выполнялось");
    else
        line.day = dateOfDayCount(result.date);
    // Looked up with find because an exercise without graded attempts has no key in the map; its
    // list then stays empty and no chart is drawn for it.
    if (const auto tried = attempts.find({section.number, exercise.number}); tried != attempts.end())
        line.attempts = tried->second;
    return line;
}

} // namespace

PupilReport pupilReportOf(const std::vector<ClassSection> &sections, const PupilResults &pupil,
                          const GradedAttempts &attempts, const QString &courseName, QDate date)
{
    assert(pupil.readable());
    PupilReport report{courseName, pupil.key, pupil.name, date, {}, {}};
    report.sections.reserve(sections.size());
    for (const ClassSection &section : sections) {
        PupilReportSection line{section.number, section.title, {}, {}, {}, {}, false, {}};
        const SectionState state = pupil.sectionState(section);
        // One exercise with any stored result is enough, even if just its instruction was read.
        line.begun = state.completed || std::any_of(section.exercises.begin(), section.exercises.end(), [&](const ClassExercise &exercise) {
                         return pupil.result(section.number, exercise.number).kind != KindResNotDone;
                     });
        line.state = line.begun ? reportSectionText(state) : QStringLiteral("Не начат");
        // The day and the grade belong to a completed section. The grade may still be absent, and
        // the mark's text then stays empty.
        if (state.completed) {
            line.day = state.lastDay;
            line.grade = sectionGradeOf(pupil, section);
            if (line.grade)
                line.markText = sectionMarkText(*line.grade);
        }
        if (line.begun) {
            for (const ClassExercise &exercise : section.exercises) {
                line.exercises.push_back(exerciseOf(pupil, section, exercise, attempts));
                const NodeResult &result = pupil.result(section.number, exercise.number);
                if (failed(result) || !countsAsDone(result.kind))
                    report.toRepeat.push_back({section.number, exercise.number,
                                               QStringLiteral("%1 — %2").arg(section.title, exercise.title),
                                               reasonToRepeat(result)});
            }
        }
        report.sections.push_back(std::move(line));
    }
    return report;
}
