#pragma once

class QCoreApplication;
class QString;

// The course speaks Russian to pupils and teachers alike: Qt's own dialogs and buttons (a
// file dialog, the print dialog, a message box's «ОК») too, whatever the system's language.
// Qt's translations are Debian's (qt6-translations-l10n); without them Qt's texts stay in
// English and nothing else changes.
void installRussianQtTranslations(QCoreApplication &application);

// The folder a program's file dialog of one kind (`purpose`: "export", "pictures") was last
// left in, kept between runs; `fallback` before the first time.
QString lastUsedFolder(const QString &purpose, const QString &fallback);
void rememberUsedFolder(const QString &purpose, const QString &fileOrFolder);
