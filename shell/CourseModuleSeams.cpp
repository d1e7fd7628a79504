/*
 * Connects the lesson runner to the real program by forwarding each call to the function that does
 * the work. The object holds just the owner window's handle and the repaint callback, which it
 * hands on with the calls that need them; records and nodes are fetched anew at each request.
 */
#include "CourseModuleSeams.h"

#include "CourseRecords.h"
#include "ExerciseCall.h"
#include "ModuleFunctions.h"
#include "Pause.h"

CourseModuleSeams::CourseModuleSeams(std::uintptr_t owner, std::function<void()> repaintOwner)
    : m_owner(owner), m_repaintOwner(std::move(repaintOwner))
{
}

int CourseModuleSeams::prompt(PromptForm form, const QString &text)
{
    return showPrompt(form, text);
}

std::string CourseModuleSeams::locateDisk(std::int32_t number)
{
    // The locator's text lasts only until its next call.
    const char *root = MediaprobeData(m_owner, number);
    // Copied into a string at once for that reason; a null answer becomes an empty string.
    return root ? std::string(root) : std::string();
}

std::optional<std::int32_t> CourseModuleSeams::runModule(std::int32_t section, std::int32_t exercise,
                                                         const std::string &diskRoot, const TRecUser &pupil,
                                                         TRecNode &node, TRecReport &current)
{
    // The call borrows the pupil by address, which holds because it is used up before this method
    // returns. Changes to node and current reach the runner through the references.
    const ExerciseCall call{m_owner, section, exercise, diskRoot, &pupil, m_repaintOwner};
    return callExerciseModule(call, node, current);
}

TRecNode CourseModuleSeams::node(std::int32_t section, std::int32_t item)
{
    return courseRecords::nodeOf(section, item);
}

TRecReport CourseModuleSeams::record(std::int32_t section, std::int32_t item)
{
    return courseRecords::progressOf(section, item);
}

void CourseModuleSeams::store(std::int32_t section, std::int32_t item, const TRecReport &record)
{
    SetRepExec(section, item, record);
}

std::int32_t CourseModuleSeams::exerciseCount(std::int32_t section)
{
    return courseRecords::exerciseCount(section);
}

void CourseModuleSeams::pause(std::chrono::milliseconds duration)
{
    platform::pause(duration);
}
