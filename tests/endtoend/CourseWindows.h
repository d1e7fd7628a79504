#pragma once

#include <QString>

// The captions under which the course's windows show on the desktop; an exercise window
// carries its exercise's title.
namespace courseWindows {

inline const QString MainWindow = QStringLiteral("MIRVELL English");
inline const QString UserDialog = QStringLiteral("Выбор пользователя");
inline const QString Prompt = QStringLiteral("DlgOkCancel");
inline const QString TeacherViewer = QStringLiteral("FormTeacher");
inline const QString TeacherJournal = QStringLiteral("Журнал класса");
// The launcher's own message, when it cannot start the course: the course's name, as the
// main window's, which never shows while that message does.
inline const QString LauncherMessage = QStringLiteral("MIRVELL English");

} // namespace courseWindows
