/*
 * Turns a course node into a call of its exercise module. The plan from exerciseKind picks the
 * steps, and callExerciseModule applies them to the caller's node and record, which the module
 * then receives. A missing earlier recording stops the call; that check can also be asked alone,
 * without starting a module.
 */
#include "ExerciseCall.h"

#include "AttemptPlace.h"
#include "CourseRecords.h"
#include "FileSearch.h"
#include "ModuleEntries.h"
#include "ShortStringText.h"
#include "Today.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace {

// The order must match joinedFiles, which callExerciseModule reads by the same index.
std::array<ShortString *, 6> fileFields(TRecNode &node)
{
    return {&node.FileName1, &node.FileName2, &node.FileName3, &node.FileName4, &node.FileName5, &node.FileName6};
}

} // namespace

std::string pupilRecordingName(const TRecUser &pupil, std::int32_t section, std::int32_t exercise)
{
    // Folder C:\P, section 2 and exercise 3 give C:\P\S2_3.wav.
    std::string name = toStdString(pupil.PathUser) + "\\S" + std::to_string(section) + "_" + std::to_string(exercise)
                       + ".wav";
    name.resize(std::min(name.size(), ShortStringCapacity));
    return name;
}

bool buildsOnEarlierRecording(const TRecNode &node)
{
    const auto plan = exerciseKind(node.KindExec);
    return plan && plan->earlier != EarlierRecording::None;
}

bool holdsNoRecording(const TRecReport &earlier)
{
    if (earlier.KindRes == KindResNotDone || earlier.FileRes1.length == 0)
        return true;
    // A folder of that name counts as nothing recorded.
    const auto found = platform::findFile(common::textOf(earlier.FileRes1));
    return !found || found->isFolder;
}

std::optional<std::int32_t> missingEarlierExercise(std::int32_t section, const TRecNode &node)
{
    if (!buildsOnEarlierRecording(node) || !holdsNoRecording(courseRecords::progressOf(section, node.RefExec)))
        return std::nullopt;
    return node.RefExec;
}

std::optional<std::int32_t> callExerciseModule(const ExerciseCall &call, TRecNode &node, TRecReport &current)
{
    const std::uint8_t kind = node.KindExec;
    assert(isExerciseKind(kind));
    const ExerciseKind plan = *exerciseKind(kind);

    current.DateBegin = platform::todayDayCount();
    // Built before PathExec may be overwritten: the joined names and the module call use this
    // copy, so the disk root goes in once.
    const std::string folder = call.diskRoot + toStdString(node.PathExec);
    if (plan.folderIntoPathExec)
        assignBytes(node.PathExec, folder);

    if (plan.earlier != EarlierRecording::None) {
        // By this return DateBegin, and for some kinds PathExec, have already changed in the
        // caller's copies.
        if (missingEarlierExercise(call.section, node))
            return std::nullopt;
        const TRecReport referenced = courseRecords::progressOf(call.section, node.RefExec);
        node.FileName2 = referenced.FileRes1;
        if (plan.earlier == EarlierRecording::RecordingAndSecondFile)
            node.FileName5 = referenced.FileRes2;
    }

    const auto fields = fileFields(node);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // An empty field stays empty, since joining would turn it into a path. With folder D:\L1,
        // a.wav becomes D:\L1\a.wav.
        if (plan.joinedFiles[i] && fields[i]->length != 0)
            assignBytes(*fields[i], folder + "\\" + toStdString(*fields[i]));
    }

    if (plan.recordsThePupil && call.pupil)
        assignBytes(current.FileRes1, pupilRecordingName(*call.pupil, call.section, call.exercise));

    if (plan.alwaysViewed && call.repaintOwner)
        call.repaintOwner();

    const ModuleEntry &entry = moduleEntry(plan.module);
    // Lives until the function returns, so it spans the module call.
    std::optional<AttemptPlaceScope> place;
    if (call.pupil)
        place.emplace(AttemptPlace{common::textOf(call.pupil->PathUser), call.section, call.exercise});
    const std::int32_t continueCode = entry(call.owner, node, folder.c_str(), &current);

    // Comes after the call, so it replaces whatever result kind the module wrote.
    if (plan.alwaysViewed)
        current.KindRes = KindResViewed;
    current.DateEnd = platform::todayDayCount();
    return continueCode;
}
