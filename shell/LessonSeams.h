#pragma once

#include "Prompts.h"
#include "U_DataBaseType.h"
#include "U_ReportDataType.h"
#include "U_UserDataType.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// Everything a run of the lesson runner reaches outside itself: the prompts, the disk
// locator, the exercise modules, the course and the pupil's progress, the pause. The
// window runs lessons on CourseModuleSeams; tests replace the parts they watch.
class LessonSeams {
public:
    virtual ~LessonSeams() = default;

    // A notice with OK alone, or a question with OK and Cancel: PromptOk or PromptCancel.
    virtual int prompt(PromptForm form, const QString &text) = 0;

    // The root of the place that holds course disk `number`, in code page 1251; empty
    // while no drive holds it.
    virtual std::string locateDisk(std::int32_t number) = 0;

    // Prepares the runner's copies of the node and the current record for the node's kind
    // and calls its module. The module's continue code, or nothing when no module is
    // called (an exercise built on one never done).
    virtual std::optional<std::int32_t> runModule(std::int32_t section, std::int32_t exercise,
                                                  const std::string &diskRoot, const TRecUser &pupil,
                                                  TRecNode &node, TRecReport &current) = 0;

    // The course database and the current pupil's progress report.
    virtual TRecNode node(std::int32_t section, std::int32_t item) = 0;
    virtual TRecReport record(std::int32_t section, std::int32_t item) = 0;
    virtual void store(std::int32_t section, std::int32_t item, const TRecReport &record) = 0;
    virtual std::int32_t exerciseCount(std::int32_t section) = 0;

    // Blocks for a while, the user interface included.
    virtual void pause(std::chrono::milliseconds duration) = 0;
};
