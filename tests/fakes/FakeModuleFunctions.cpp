// The exported functions of the outside modules, answered from FakeModules.

#include "FakeModules.h"

#include "ShortStringText.h"

#include <cstring>
#include <string>

namespace {

// The exported functions are plain C functions with no object to hold state, so they all work on
// this one shared instance.
FakeModules &fake()
{
    return FakeModules::instance();
}

std::string number(long long value)
{
    return std::to_string(value);
}

// Common body of the exercise modules. Without a drill set by the test it answers 0 and leaves
// node and record untouched.
std::int32_t runDrill(const std::string &entry, WindowHandle owner, TRecNode &node, const char *folder,
                      TRecReport *record)
{
    // Logged before anything can throw, so a call that fails still shows in the log. The functions
    // below that can throw keep the same order: log, throw, then answer.
    fake().log(entry + "(" + number(static_cast<long long>(owner)) + ", " + utf8(folder) + ")");
    fake().throwIfAsked(entry);
    return fake().drill ? fake().drill(entry, node, folder, record) : 0;
}

} // namespace

extern "C" {

std::int32_t DBInit(const char *fileName, std::int32_t flag)
{
    fake().log("DBInit(" + utf8(fileName) + ", " + number(flag) + ")");
    fake().throwIfAsked("DBInit");
    return fake().dbInitResult;
}

void DBDestroy()
{
    fake().log("DBDestroy()");
    fake().throwIfAsked("DBDestroy");
}

// Level 0 gives the number of sections and ignores number_. Level 1 gives the exercises of section
// number_, counted from 1: GetCount(2, 1) looks at sections[1]. Anything else gives 0. The
// underscore keeps the parameter from hiding number(), which the log line calls.
std::int32_t GetCount(std::int32_t number_, std::int32_t level)
{
    fake().log("GetCount(" + number(number_) + ", " + number(level) + ")");
    const auto &sections = fake().sections;
    if (level == 0)
        return static_cast<std::int32_t>(sections.size());
    if (level == 1 && number_ >= 1 && static_cast<std::size_t>(number_) <= sections.size())
        return static_cast<std::int32_t>(sections[static_cast<std::size_t>(number_ - 1)].exercises.size());
    return 0;
}

// Both numbers count from 1, and item 0 means the section itself, for which only the title is
// filled in.
void GetNodeExec(std::int32_t section, std::int32_t item, TRecNode *node)
{
    fake().log("GetNodeExec(" + number(section) + ", " + number(item) + ")");
    // Cleared first, so a section or item out of range leaves the caller with a node of zeros
    // instead of old content.
    std::memset(node, 0, sizeof *node);
    const auto &sections = fake().sections;
    // The test for less than 1 comes first because a negative number cast to size_t would turn
    // into a huge one.
    if (section < 1 || static_cast<std::size_t>(section) > sections.size())
        return;
    const auto &found = sections[static_cast<std::size_t>(section - 1)];
    if (item == 0)
        common::setText(node->Title, found.title);
    else if (item >= 1 && static_cast<std::size_t>(item) <= found.exercises.size())
        *node = found.exercises[static_cast<std::size_t>(item - 1)];
}

// Opens the report that GetRepExec and SetRepExec then work on; neither of them names a folder, so
// this call has to come before them. The result is 0 on success and 1 for a folder listed as
// unreadable.
std::int32_t ReadReport(const char *folder)
{
    const std::string name = utf8(folder);
    fake().log("ReadReport(" + name + ")");
    fake().throwIfAsked("ReadReport");
    if (fake().unreadableReportFolders.count(name)) {
        // Forgets the previous folder, so that records asked for after a failure do not come from
        // the report opened earlier.
        fake().currentReportFolder.clear();
        return 1;
    }
    fake().currentReportFolder = name;
    return 0;
}

// Stores nothing: SetRepExec has already put its record into the reports. A test sees the saving
// in the log.
void SaveReport(const char *folder)
{
    fake().log("SaveReport(" + utf8(folder) + ")");
    fake().throwIfAsked("SaveReport");
}

void GetRepExec(TRecReport *record, std::int32_t section, std::int32_t item)
{
    fake().log("GetRepExec(" + number(section) + ", " + number(item) + ")");
    *record = fake().record(fake().currentReportFolder, {section, item});
}

// Replaces the record in the report opened last. When asked to throw, it does so before storing,
// and the report stays as it was.
void SetRepExec(std::int32_t section, std::int32_t item, TRecReport record)
{
    fake().log("SetRepExec(" + number(section) + ", " + number(item) + ", kind " + number(record.KindRes) + ", mark "
               + number(record.MarkRes) + ")");
    fake().throwIfAsked("SetRepExec");
    fake().reports[fake().currentReportFolder][{section, item}] = record;
}

std::int32_t PupilbaseInit(const char *fileName, bool flag)
{
    fake().log("PupilbaseInit(" + utf8(fileName) + ", " + (flag ? "true" : "false") + ")");
    return fake().pupilbaseInitResult;
}

void PupilbaseDestroy()
{
    fake().log("PupilbaseDestroy()");
    fake().throwIfAsked("PupilbaseDestroy");
}

const char *PupilbaseGetUserList()
{
    fake().log("PupilbaseGetUserList()");
    fake().throwIfAsked("PupilbaseGetUserList");
    // The pointer leads into the fake's own string and holds only until userListText is changed.
    return fake().userListText.c_str();
}

void PupilbaseGetRecord(const char *entry, TRecUser *record)
{
    fake().log("PupilbaseGetRecord(" + utf8(entry) + ")");
    // A null entry is looked up as an empty one, since a std::string must not be built from null.
    const auto found = fake().usersByEntry.find(entry ? entry : "");
    if (found != fake().usersByEntry.end())
        *record = found->second;
    else
        std::memset(record, 0, sizeof *record);
}

std::int32_t DBGetDlgDataUser(std::uint8_t mode, WindowHandle owner, TRecUser *record)
{
    fake().log("DBGetDlgDataUser(" + number(mode) + ", " + number(static_cast<long long>(owner)) + ")");
    // Called through a copy, so the function stays alive even if it replaces userDialog while it
    // runs. It comes before the answers are looked at, which lets it queue one.
    if (const auto dialog = fake().userDialog)
        dialog(owner);
    // With no answer queued the result is 1, and the record is left alone.
    if (fake().userDialogAnswers.empty())
        return 1;
    // Bound to a copy of the front answer, because pop_front() destroys the original before code
    // and user are used.
    const auto [code, user] = fake().userDialogAnswers.front();
    fake().userDialogAnswers.pop_front();
    // Only code 0 delivers a user; with another code the caller's record keeps its content.
    if (code == 0)
        *record = user;
    return code;
}

bool wnLastError(std::int32_t code)
{
    fake().log("wnLastError(" + number(code) + ")");
    return code != 0;
}

bool SetFullscreenMode(WindowHandle owner, std::int32_t mode)
{
    fake().log("SetFullscreenMode(" + number(static_cast<long long>(owner)) + ", " + number(mode) + ")");
    return fake().fullscreenResult;
}

bool SetOldScreenMode()
{
    fake().log("SetOldScreenMode()");
    fake().throwIfAsked("SetOldScreenMode");
    return true;
}

std::int32_t VisibleSplashbar(WindowHandle owner)
{
    fake().log("VisibleSplashbar(" + number(static_cast<long long>(owner)) + ")");
    return 1;
}

std::int32_t MessageBoxQX(WindowHandle owner, const char *text, const char *caption, std::uint32_t style)
{
    fake().log("MessageBoxQX(" + number(static_cast<long long>(owner)) + ", " + utf8(text) + ", " + utf8(caption) + ", "
               + number(style) + ")");
    return fake().messageBoxAnswer;
}

// Answers come from the queue in order, and from the default once it is empty. For one queued
// answer, the first call returns that and the second the default.
const char *MediaprobeData(WindowHandle owner, std::int32_t number_)
{
    fake().log("MediaprobeData(" + number(static_cast<long long>(owner)) + ", " + number(number_) + ")");
    if (fake().diskAnswers.empty()) {
        fake().lastDiskAnswer = fake().defaultDiskAnswer;
    } else {
        // Copied out before the pop, because the returned pointer needs a string that outlives
        // this call. It holds until the next call overwrites lastDiskAnswer.
        fake().lastDiskAnswer = fake().diskAnswers.front();
        fake().diskAnswers.pop_front();
    }
    return fake().lastDiskAnswer.c_str();
}

// Every exercise module of the table, each logged under its entry's name.
#define MIRVELL_NODE_OF_ByValue(node) node
// Turns the module's parameter into the node itself. A module that takes an address works on the
// caller's node, while one that takes a value changes only its own copy.
#define MIRVELL_NODE_OF_ByAddress(node) *node
// Defines one exported function for a row of the table. The word given as passing is pasted into
// two macro names, one for the parameter's type and one for reaching the node, so a new way of
// passing needs both.
#define MIRVELL_FAKE_DRILL(number, passing)                                                                            \
    std::int32_t Drill##number##Show(WindowHandle owner, MIRVELL_DRILL_NODE_##passing node, const char *folder,         \
                                     TRecReport *record)                                                               \
    {                                                                                                                  \
        return runDrill("Drill" #number "Show", owner, MIRVELL_NODE_OF_##passing(node), folder, record);               \
    }
// The table calls the macro for its rows, so a module added there gets its fake without a change
// here.
MIRVELL_EXERCISE_MODULES(MIRVELL_FAKE_DRILL)
#undef MIRVELL_FAKE_DRILL
#undef MIRVELL_NODE_OF_ByAddress
#undef MIRVELL_NODE_OF_ByValue

} // extern "C"
