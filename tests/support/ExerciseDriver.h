#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

// Drives the exercise window that a module call shows modally: `call` runs the module's
// entry, and once its window is up, `drive` gets the window and ends it (a window left
// open is a failure, and closed).
std::int32_t driveExercise(const std::function<std::int32_t()> &call, const std::function<void(QDialog *)> &drive);

// A key pressed and released where the window's keyboard focus is.
void pressKey(QWidget *window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Presses Tab until the widget named `objectName` has the focus; false if it never does.
bool tabTo(QWidget *window, const QString &objectName);

// The window's focus widget's object name, for messages.
QString focusName(QWidget *window);
