#include "ExerciseCall.h"

#include "CourseRecords.h"
#include "ModuleFunctions.h"
#include "Today.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace {

using ShowByValue = std::int32_t (*)(WindowHandle, TRecNode, const char *, TRecReport *);
using ShowByAddress = std::int32_t (*)(WindowHandle, TRecNode *, const char *, TRecReport *);

enum class Reference { None, RecordingOnly, RecordingAndSecondFile };

// How the runner prepares one kind of exercise for its module.
struct KindPlan {
    ShowByValue show = nullptr;
    ShowByAddress showByAddress = nullptr; // the one module that takes the runner's own copy
    bool folderIntoPathExec = false;
    std::array<bool, 6> joinedFiles{};
    Reference reference = Reference::None;
    bool pupilRecording = false;
};

constexpr std::array<bool, 6> AllSix{true, true, true, true, true, true};
constexpr std::array<bool, 6> FirstFive{true, true, true, true, true, false};

KindPlan planFor(std::uint8_t kind)
{
    switch (kind) {
    case 1:
        return {Drill01Show, nullptr, false, {true, false, false, false, false, false}, Reference::None, false};
    case 2:
    case 3:
    case 4:
        return {Drill02Show, nullptr, true, AllSix, Reference::None, false};
    case 5:
        return {Drill05Show, nullptr, false, AllSix, Reference::None, true};
    case 6:
        return {Drill06Show, nullptr, false, AllSix, Reference::None, false};
    case 7:
        return {Drill07Show, nullptr, false, AllSix, Reference::None, false};
    case 8:
    case 10:
    case 12:
        return {Drill08Show, nullptr, false, AllSix, Reference::None, true};
    case 9:
        return {Drill02Show, nullptr, true, {true, false, true, true, false, true}, Reference::RecordingAndSecondFile, false};
    case 11:
    case 13:
        return {Drill02Show, nullptr, true, {true, false, true, true, true, true}, Reference::RecordingOnly, false};
    case 14:
        return {Drill14Show, nullptr, false, AllSix, Reference::None, false};
    case 15:
        return {Drill15Show, nullptr, false, {true, true, true, false, true, false}, Reference::None, false};
    case 16:
    case 17:
    case 21:
        return {nullptr, Drill16Show, false, FirstFive, Reference::None, false};
    case 18:
    case 19:
        return {Drill18Show, nullptr, false, FirstFive, Reference::None, false};
    case 20:
        return {Drill20Show, nullptr, false, FirstFive, Reference::None, false};
    case 22:
        return {Drill22Show, nullptr, false, AllSix, Reference::None, false};
    default:
        return {};
    }
}

std::array<ShortString *, 6> fileFields(TRecNode &node)
{
    return {&node.FileName1, &node.FileName2, &node.FileName3, &node.FileName4, &node.FileName5, &node.FileName6};
}

} // namespace

std::string pupilRecordingName(const TRecUser &pupil, std::int32_t section, std::int32_t exercise)
{
    std::string name = toStdString(pupil.PathUser) + "\\S" + std::to_string(section) + "_" + std::to_string(exercise)
                       + ".wav";
    name.resize(std::min(name.size(), ShortStringCapacity));
    return name;
}

std::optional<std::int32_t> callExerciseModule(const ExerciseCall &call, TRecNode &node, TRecReport &current)
{
    const std::uint8_t kind = node.KindExec;
    assert(isExerciseKind(kind));
    const KindPlan plan = planFor(kind);

    current.DateBegin = platform::todayDayCount();
    const std::string folder = call.diskRoot + toStdString(node.PathExec);
    if (plan.folderIntoPathExec)
        assignBytes(node.PathExec, folder);

    if (plan.reference != Reference::None) {
        const TRecReport referenced = common::progressOf(call.section, node.RefExec);
        if (referenced.KindRes == KindResNotDone)
            return std::nullopt;
        node.FileName2 = referenced.FileRes1;
        if (plan.reference == Reference::RecordingAndSecondFile)
            node.FileName5 = referenced.FileRes2;
    }

    const auto fields = fileFields(node);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (plan.joinedFiles[i] && fields[i]->length != 0)
            assignBytes(*fields[i], folder + "\\" + toStdString(*fields[i]));
    }

    if (plan.pupilRecording && call.pupil)
        assignBytes(current.FileRes1, pupilRecordingName(*call.pupil, call.section, call.exercise));

    if (kind == 1 && call.repaintOwner)
        call.repaintOwner();

    const std::int32_t continueCode = plan.showByAddress
                                          ? plan.showByAddress(call.owner, &node, folder.c_str(), &current)
                                          : plan.show(call.owner, node, folder.c_str(), &current);

    if (kind == 1)
        current.KindRes = KindResViewed;
    current.DateEnd = platform::todayDayCount();
    return continueCode;
}
