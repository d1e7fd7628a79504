#pragma once

#include "LessonSeams.h"

#include <functional>

// The lesson runner's seams as the program has them: the prompt service, the disk
// locator `MediaprobeData`, the exercise modules through ExerciseCall, the course
// database's and the progress report's exported functions, the platform's pause.
class CourseModuleSeams : public LessonSeams {
public:
    // `owner` is the window that owns the modules' windows, repainted before the
    // instruction module (kind 1) by `repaintOwner`.
    CourseModuleSeams(std::uintptr_t owner, std::function<void()> repaintOwner);

    int prompt(PromptForm form, const QString &text) override;
    std::string locateDisk(std::int32_t number) override;
    std::optional<std::int32_t> runModule(std::int32_t section, std::int32_t exercise, const std::string &diskRoot,
                                          const TRecUser &pupil, TRecNode &node, TRecReport &current) override;
    TRecNode node(std::int32_t section, std::int32_t item) override;
    TRecReport record(std::int32_t section, std::int32_t item) override;
    void store(std::int32_t section, std::int32_t item, const TRecReport &record) override;
    std::int32_t exerciseCount(std::int32_t section) override;
    void pause(std::chrono::milliseconds duration) override;

private:
    std::uintptr_t m_owner;
    std::function<void()> m_repaintOwner;
};
