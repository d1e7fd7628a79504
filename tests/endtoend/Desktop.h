#pragma once

#include "LaunchedProgram.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// What the pupil sees and does on the X display, through xdotool: which window has the
// keyboard, keys, typed text, and clicks at places of the course's layouts, as the X
// server delivers them. The tests never activate or focus a window themselves: a window
// that does not take the keyboard by itself is one of the faults they are there to find.
namespace desktop {

// A top-level window as the X server has it: on the screen, in screen pixels.
struct Window {
    unsigned long id = 0;
    QString caption;
    QRect geometry;
};

// Waits until the window with this caption has the keyboard; nothing, after failing the
// test with the caption of the window that has it instead, when it does not in time.
std::optional<Window> waitForKeyboard(const QString &caption, std::chrono::milliseconds timeout = StepTimeout);

// Presses and releases keys in turn ("Return", "Tab", "End"), in the window with the keyboard.
void pressKeys(const QStringList &keys);
// Types the text key by key into the window with the keyboard.
void type(const QString &text);

// Clicks the left button at a point of a window that is laid out at `design` size and
// shown scaled to its geometry (the course's 800x600 windows, the 310x130 prompt).
void click(const Window &window, QSize design, QPoint point);
// Clicks at a point of the main window's 800x600 layout, which the window shows in its
// middle, scaled as the launcher scales the course for the screen.
void clickInCourse(const Window &mainWindow, QPoint point);

} // namespace desktop
