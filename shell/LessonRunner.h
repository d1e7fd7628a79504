#pragma once

#include "LessonSeams.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

// Where a run shows its progress while it goes on: after each exercise, the exercise's
// entry shows the stored result and takes the focus (which enters it, sound and info line
// included), before the section is totalled.
class LessonView {
public:
    virtual void showExerciseResult(std::int32_t exercise, const TRecReport &stored) = 0;

protected:
    ~LessonView() = default;
};

// What the window refreshes once a run is over: the section's own record, when the run
// completed the section; and how many exercises the run gave to their module (none when
// the first was refused, its disk was not given or it plays a recording not made yet).
struct LessonOutcome {
    std::optional<TRecReport> completedSection;
    std::int32_t exercisesRun = 0;
};

// How far a run goes: on through the section while the module asks for the next exercise
// (the pupil's menu), or the one exercise alone, whatever its module answers (a try).
enum class LessonExtent { WhileTheModuleAsks, OneExercise };

// The lesson runner: runs the exercise a pupil clicked and, while its module asks for it,
// the following ones of its section. Each turn reads the node and the stored result,
// holds a pupil who works in order to it, sends one who has not yet recorded what the
// exercise plays back to the exercise that records it, waits for the course disk, runs the
// exercise, merges the result into the pupil's progress, pauses, shows the result and
// totals the section; a completed section, a refusal, a cancelled disk request, the
// section's last exercise or a module that does not ask for the next one ends the run.
// Nothing is caught: an error a module or a service raises ends the run where it happens.
class LessonRunner {
public:
    static constexpr std::chrono::milliseconds PauseAfterExercise{200};

    LessonRunner(LessonSeams &seams, LessonView &view);

    LessonOutcome run(std::int32_t section, std::int32_t exercise, const TRecUser &pupil,
                      LessonExtent extent = LessonExtent::WhileTheModuleAsks);

private:
    struct Run {
        std::int32_t section;
        const TRecUser &pupil;
        LessonExtent extent;
        std::int32_t continueCode;
        std::int32_t exercisesRun = 0;
    };
    enum class TurnEnd { NextExercise, RunOver };

    TurnEnd runTurn(Run &run, std::int32_t exercise, std::optional<TRecReport> &completed);
    // The order rule: the notice that keeps the exercise from a pupil who works in order,
    // or nothing when it may run. A section opens once the previous one is completed, an
    // exercise once the previous one is done.
    std::optional<QString> lockNotice(std::int32_t section, std::int32_t exercise, const TRecUser &pupil);
    // The rule of the exercises that play a recording the pupil made in an earlier one: the
    // notice that sends the pupil there while nothing is recorded, or nothing when the
    // exercise may run. Asked after the order rule, which a pupil in strict order meets first.
    std::optional<QString> recordFirstNotice(std::int32_t section, const TRecNode &node);
    // The root of the node's course disk, asked for until it is found; nothing when the
    // pupil gives up.
    std::optional<std::string> waitForDisk(std::int32_t disk);
    // Runs the node's module, or says that its kind has none; the continue code and the
    // count of exercises run change only when a module ran.
    void runExercise(Run &run, std::int32_t exercise, const std::string &diskRoot, TRecNode &node,
                     TRecReport &current);
    void merge(std::int32_t section, std::int32_t exercise, const TRecReport &current);
    // The section total: once no exercise of the section is unfinished, its own record is
    // completed with the section's mark, stored and returned; nothing before.
    std::optional<TRecReport> totalSection(std::int32_t section, std::int32_t exerciseCount);

    LessonSeams &m_seams;
    LessonView &m_view;
};
