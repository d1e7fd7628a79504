/*
 * Takes one exercise number and works upward through the section, one turn per exercise, reaching
 * all course data, prompts and modules through the seams. A turn copies the node and the stored
 * record, passes its checks, lets the module work on the copies and hands the changed record to
 * the merge, which decides whether it is stored. Later steps read the stored records again, so the
 * view and the section total see what was kept and not what the module returned. The continue code
 * in the run state links one turn to the next.
 */
#include "LessonRunner.h"

#include "ContinueCode.h"
#include "ExerciseCall.h"
#include "ExerciseKinds.h"
#include "MessageBox.h"
#include "MessageCaptions.h"
#include "PromptLines.h"
#include "ResultMerge.h"
#include "SectionTally.h"
#include "ShortStringText.h"

LessonRunner::LessonRunner(LessonSeams &seams, LessonView &view) : m_seams(seams), m_view(view)
{
}

LessonOutcome LessonRunner::run(std::int32_t section, std::int32_t exercise, const TRecUser &pupil,
                                LessonExtent extent)
{
    // Starting with the code for going on matters when a turn yields no code, as with an unknown
    // exercise kind: the run then moves to the next exercise.
    Run state{section, pupil, extent, ContinueWithNextExercise};
    std::optional<TRecReport> completed;
    std::int32_t n = exercise;
    while (runTurn(state, n, completed) == TurnEnd::NextExercise)
        ++n;
    return {completed, state.exercisesRun};
}

LessonRunner::TurnEnd LessonRunner::runTurn(Run &run, std::int32_t n, std::optional<TRecReport> &completed)
{
    const std::int32_t s = run.section;
    TRecNode node = m_seams.node(s, n);
    // The module changes this copy, so the stored record stays as it was until the merge.
    TRecReport current = m_seams.record(s, n);

    if (const auto notice = lockNotice(s, n, run.pupil)) {
        m_seams.prompt(PromptForm::OkOnly, *notice);
        return TurnEnd::RunOver;
    }
    if (const auto notice = recordFirstNotice(s, node)) {
        m_seams.prompt(PromptForm::OkOnly, *notice);
        return TurnEnd::RunOver;
    }
    const auto diskRoot = waitForDisk(node.NumDisk);
    if (!diskRoot)
        return TurnEnd::RunOver;

    runExercise(run, n, *diskRoot, node, current);
    merge(s, n, current);
    m_seams.pause(PauseAfterExercise);
    // Read again because the merge may have kept the earlier result.
    m_view.showExerciseResult(n, m_seams.record(s, n));

    const std::int32_t count = m_seams.exerciseCount(s);
    completed = totalSection(s, count);
    if (completed || n >= count || run.extent == LessonExtent::OneExercise)
        return TurnEnd::RunOver;
    return run.continueCode == ContinueWithNextExercise ? TurnEnd::NextExercise : TurnEnd::RunOver;
}

std::optional<QString> LessonRunner::lockNotice(std::int32_t section, std::int32_t exercise, const TRecUser &pupil)
{
    if (!worksInStrictOrder(pupil))
        return std::nullopt;
    // Item 0 holds a section's own record: for section 3, exercise 4, this reads record (2, 0) and
    // the next check reads (3, 3). The first section and a section's first exercise have no
    // predecessor to wait for.
    if (section > 1 && !isCompletedSection(m_seams.record(section - 1, 0)))
        return QStringLiteral("Этот раздел станет доступным \rтолько после выполнения \rпредыдущего.");
    if (exercise > 1 && !countsAsDone(m_seams.record(section, exercise - 1).KindRes))
        return QStringLiteral("Это упражнение станет доступным \rтолько после выполнения \rпредыдущего.");
    return std::nullopt;
}

std::optional<QString> LessonRunner::recordFirstNotice(std::int32_t section, const TRecNode &node)
{
    if (!buildsOnEarlierRecording(node) || !holdsNoRecording(m_seams.record(section, node.RefExec)))
        return std::nullopt;
    const QString title = common::textOf(m_seams.node(section, node.RefExec).Title);
    const QString earlier = title.isEmpty() ? QString::number(node.RefExec) : QStringLiteral("«%1»").arg(title);
    return promptLines(QStringLiteral("Сначала запишите фразы в упражнении %1.").arg(earlier));
}

std::optional<std::string> LessonRunner::waitForDisk(std::int32_t disk)
{
    // An empty root means the disk was not found; each OK searches again, and any other answer
    // gives up.
    std::string root = m_seams.locateDisk(disk);
    while (root.empty()) {
        if (m_seams.prompt(PromptForm::OkCancel, QStringLiteral("Вставьте MIRVELL English диск ") + QString::number(disk))
            != PromptOk)
            return std::nullopt;
        root = m_seams.locateDisk(disk);
    }
    return root;
}

void LessonRunner::runExercise(Run &run, std::int32_t n, const std::string &diskRoot, TRecNode &node,
                               TRecReport &current)
{
    if (!isExerciseKind(node.KindExec)) {
        platform::showMessageBox({0, QStringLiteral("Неизвестный тип упражнений. Раздел %1 урок %2").arg(run.section).arg(n),
                                  ErrorLessonCaption, platform::MessageBoxIconError});
        return;
    }
    if (const auto code = m_seams.runModule(run.section, n, diskRoot, run.pupil, node, current)) {
        run.continueCode = *code;
        ++run.exercisesRun;
    }
}

void LessonRunner::merge(std::int32_t section, std::int32_t exercise, const TRecReport &current)
{
    // Passed as a callback, so the question appears only if the merge rule calls it. Any answer
    // but Cancel keeps the earlier mark.
    const auto askToKeep = [this] {
        return m_seams.prompt(PromptForm::OkCancel, QStringLiteral("Ранее Вы получили за это упражнение\rболее высокую "
                                                                   "оценку.\rОставить прежнюю оценку?"))
               != PromptCancel;
    };
    if (storesNewResult(m_seams.record(section, exercise), current, askToKeep))
        m_seams.store(section, exercise, current);
}

std::optional<TRecReport> LessonRunner::totalSection(std::int32_t section, std::int32_t exerciseCount)
{
    SectionTally tally;
    // Counting starts at 1 because item 0 is the total itself.
    for (std::int32_t i = 1; i <= exerciseCount; ++i)
        tally.add(m_seams.record(section, i));
    const auto mark = tally.mark();
    if (!mark)
        return std::nullopt;
    // Starting from the stored record preserves whatever completing the section does not set.
    TRecReport sectionRecord = m_seams.record(section, 0);
    completeSection(sectionRecord, *mark);
    m_seams.store(section, 0, sectionRecord);
    return sectionRecord;
}
