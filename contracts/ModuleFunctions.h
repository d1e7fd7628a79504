#pragma once

// The exported functions of the outside modules, the disk locator and the teacher's
// viewer, with their exact names and argument order. Integers are 32-bit, window
// handles pointer-sized, texts zero-terminated code page 1251.
//
// Error policy. Each function below says what its result means and whether it raises.
// A function that is not said to raise never lets an exception out: every module catches
// at its own boundary and answers with its result (or a neutral record). The callers
// examine only the results named here; the rest are not checked.

#include "ContinueCode.h"
#include "ExerciseKinds.h"
#include "U_DataBaseType.h"
#include "U_ReportDataType.h"
#include "U_UserDataType.h"

#include <cstdint>

#if defined(__GNUC__)
#define MIRVELL_EXPORT __attribute__((visibility("default")))
#else
#define MIRVELL_EXPORT
#endif

using WindowHandle = std::uintptr_t;

// The levels at which GetCount counts.
enum CountLevel : std::int32_t { SectionCount = 0, ExerciseCount = 1 };

extern "C" {

// DataBase: the course tree.
// 0: the course is loaded. Anything else: it is not; the module has already told the
// person who started the program, in a window and in Russian, what is wrong and where,
// so the caller ends without a message of its own.
MIRVELL_EXPORT std::int32_t DBInit(const char *fileName, std::int32_t flag);
MIRVELL_EXPORT void DBDestroy();
// SectionCount: the number of sections (number 1); ExerciseCount: the number of exercises
// of section `number`. 0 or less means none, also for a section the course does not have.
MIRVELL_EXPORT std::int32_t GetCount(std::int32_t number, std::int32_t level);
// Writes all 2328 bytes; a node the course does not have comes back all zero.
MIRVELL_EXPORT void GetNodeExec(std::int32_t section, std::int32_t item, TRecNode *node);

// Report: the current pupil's progress.
// 0: the pupil's report is loaded and current. Anything else: nothing is loaded (the
// module says why on standard error); the caller tells the pupil and does not go on.
MIRVELL_EXPORT std::int32_t ReadReport(const char *folder);
// Saves the current report atomically. Raises ProgressSaveError (a std::runtime_error
// naming the file and the cause) when it cannot: the report on disk is then the one saved
// before, whole. The shell reports the error at shutdown and goes on with the next step.
MIRVELL_EXPORT void SaveReport(const char *folder);
// Fills all 1056 bytes; a node without a result comes back with KindRes 0.
MIRVELL_EXPORT void GetRepExec(TRecReport *record, std::int32_t section, std::int32_t item);
// Keeps the record for the next GetRepExec and SaveReport. A pair that names no node of
// the course, or a call before any report is loaded, keeps nothing and says so on
// standard error.
MIRVELL_EXPORT void SetRepExec(std::int32_t section, std::int32_t item, TRecReport record);

// Pupilbase: the user list.
// A result code, judged by wnLastError: true means the list could not be read (standard
// error says why).
MIRVELL_EXPORT std::int32_t PupilbaseInit(const char *fileName, bool flag);
MIRVELL_EXPORT void PupilbaseDestroy();
// The entries, separated by byte 13 (PupilList.h reads them); empty before PupilbaseInit.
MIRVELL_EXPORT const char *PupilbaseGetUserList();
// Fills all 1808 bytes; an entry the list does not hold gives an all-zero record.
MIRVELL_EXPORT void PupilbaseGetRecord(const char *entry, TRecUser *record);

// window: the user-selection dialog.
// A result code, judged by wnLastError: true means no pupil was chosen and the buffer
// holds nothing to use. On a change of pupil (mode 1) a cancelled dialog keeps the pupil
// chosen before, and that is no failure.
MIRVELL_EXPORT std::int32_t DBGetDlgDataUser(std::uint8_t mode, WindowHandle owner, TRecUser *record);
MIRVELL_EXPORT bool wnLastError(std::int32_t code);

// Resswitch: the display mode. False: the owner window could not be made full-screen.
MIRVELL_EXPORT bool SetFullscreenMode(WindowHandle owner, std::int32_t mode);
// Its result is not examined.
MIRVELL_EXPORT bool SetOldScreenMode();

// Splashbar: the title band, shown without blocking. Its result is not examined.
MIRVELL_EXPORT std::int32_t VisibleSplashbar(WindowHandle owner);

// Notebox: the message box; same arguments and result as the system's message box.
MIRVELL_EXPORT std::int32_t MessageBoxQX(WindowHandle owner, const char *text, const char *caption,
                                         std::uint32_t style);

// The exercise modules: owner, node, folder, progress record. The result is the continue
// code (ContinueCode.h); the module has written the attempt's KindRes and MarkRes into the
// record, or left the record as it was when the pupil finished without a result. An
// exception a module raises is not caught by the lesson runner: it ends the run, nothing
// of that turn is stored, and the application's standard error report shows it.
// Drill16Show, the one module declared ByAddress in ExerciseKinds.h, takes the node by
// address and may change the caller's copy.
#define MIRVELL_DRILL_NODE_ByValue TRecNode
#define MIRVELL_DRILL_NODE_ByAddress TRecNode *
#define MIRVELL_DECLARE_DRILL(number, passing)                                                                         \
    MIRVELL_EXPORT std::int32_t Drill##number##Show(WindowHandle owner, MIRVELL_DRILL_NODE_##passing node,            \
                                                    const char *folder, TRecReport *record);
MIRVELL_EXERCISE_MODULES(MIRVELL_DECLARE_DRILL)
#undef MIRVELL_DECLARE_DRILL

// Mediaprobe: the root of course disk `number`, or an empty text while no drive holds it
// (faults of the disk description are shown by the module itself, captioned "Ошибка").
// The text stays valid until the next call.
MIRVELL_EXPORT const char *MediaprobeData(WindowHandle owner, std::int32_t number);

// Teacher: the teacher's results viewer, shown modally. Its result is not examined;
// errors inside it go to the application's standard error report.
MIRVELL_EXPORT std::int32_t TeacherShow(WindowHandle handle);

} // extern "C"
