#pragma once

#include <QString>
#include <Qt>

// The keys of the course menu that do the work of its two picture buttons, which never
// take the focus: a pupil without a mouse leaves the course or hands over by them.
enum class MenuKeyCommand { None, LeaveCourse, ChangePupil };

// What a key pressed in the menu asks for: Escape or Alt+F4 to leave, F2 or Alt+П to hand
// over. A key held down asks nothing: it was pressed for a window that has closed since.
MenuKeyCommand menuKeyCommand(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);

// Asked before a key ends the course.
inline const QString LeaveCourseQuestion = QStringLiteral("Выйти из курса?");
// The keys, as the info line names them when the menu opens for a pupil.
inline const QString MenuKeysLine = QStringLiteral("Esc — выйти из курса, F2 — сменить ученика.");
