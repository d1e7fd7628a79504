#pragma once

// The exported functions of the outside modules, the disk locator and the teacher's
// viewer, with their exact names and argument order. Integers are 32-bit, window
// handles pointer-sized, texts zero-terminated code page 1251.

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

extern "C" {

// DataBase: the course tree.
MIRVELL_EXPORT std::int32_t DBInit(const char *fileName, std::int32_t flag);
MIRVELL_EXPORT void DBDestroy();
MIRVELL_EXPORT std::int32_t GetCount(std::int32_t number, std::int32_t level);
MIRVELL_EXPORT void GetNodeExec(std::int32_t section, std::int32_t item, TRecNode *node);

// Report: the current pupil's progress.
MIRVELL_EXPORT std::int32_t ReadReport(const char *folder);
MIRVELL_EXPORT void SaveReport(const char *folder);
MIRVELL_EXPORT void GetRepExec(TRecReport *record, std::int32_t section, std::int32_t item);
MIRVELL_EXPORT void SetRepExec(std::int32_t section, std::int32_t item, TRecReport record);

// Pupilbase: the user list.
MIRVELL_EXPORT std::int32_t PupilbaseInit(const char *fileName, bool flag);
MIRVELL_EXPORT void PupilbaseDestroy();
MIRVELL_EXPORT const char *PupilbaseGetUserList();
MIRVELL_EXPORT void PupilbaseGetRecord(const char *entry, TRecUser *record);

// window: the user-selection dialog.
MIRVELL_EXPORT std::int32_t DBGetDlgDataUser(std::uint8_t mode, WindowHandle owner, TRecUser *record);
MIRVELL_EXPORT bool wnLastError(std::int32_t code);

// Resswitch: the display mode.
MIRVELL_EXPORT bool SetFullscreenMode(WindowHandle owner, std::int32_t mode);
MIRVELL_EXPORT bool SetOldScreenMode();

// Splashbar: the title band.
MIRVELL_EXPORT std::int32_t VisibleSplashbar(WindowHandle owner);

// Notebox: the message box; same arguments and result as the system's message box.
MIRVELL_EXPORT std::int32_t MessageBoxQX(WindowHandle owner, const char *text, const char *caption,
                                         std::uint32_t style);

// The exercise modules: owner, node, folder, progress record; the result is the
// continue code (3: go on with the next exercise).
MIRVELL_EXPORT std::int32_t Drill01Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record);
MIRVELL_EXPORT std::int32_t Drill02Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record);
MIRVELL_EXPORT std::int32_t Drill05Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record);
MIRVELL_EXPORT std::int32_t Drill06Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record);
MIRVELL_EXPORT std::int32_t Drill07Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record);
MIRVELL_EXPORT std::int32_t Drill08Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record);
MIRVELL_EXPORT std::int32_t Drill14Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record);
MIRVELL_EXPORT std::int32_t Drill15Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record);
// This one module takes the node by address and may change the caller's copy.
MIRVELL_EXPORT std::int32_t Drill16Show(WindowHandle owner, TRecNode *node, const char *folder, TRecReport *record);
MIRVELL_EXPORT std::int32_t Drill18Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record);
MIRVELL_EXPORT std::int32_t Drill20Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record);
MIRVELL_EXPORT std::int32_t Drill22Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record);

// Mediaprobe: the root of course disk `number`; the text stays valid until the next call.
MIRVELL_EXPORT const char *MediaprobeData(WindowHandle owner, std::int32_t number);

// Teacher: the teacher's results viewer, shown modally.
MIRVELL_EXPORT std::int32_t TeacherShow(WindowHandle handle);

} // extern "C"
