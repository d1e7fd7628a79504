#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <vector>

class QColor;
class QImage;
class QWidget;

// Real input on the X display through xdotool, and waiting for what the program does
// with it. Everything reaches the program as the X server delivers it, focus and
// activation included.
namespace xdisplay {

// Runs xdotool with the arguments and returns its standard output; a failure is a test failure.
QString xdotool(const QStringList &arguments);

// Moves the pointer to a point of a widget and clicks the left button there.
void clickOn(const QWidget *widget, QPoint at);
void clickOn(const QWidget *widget);
// Presses and releases a key ("Tab", "Return", "Escape") in the window that has the focus.
void pressKey(const QString &key);

// Presses keys ("Tab", "shift+Tab", "ctrl+a", or several apart: "Right Return") in the window
// that has the focus, with a short pause between them, and delivers what they did.
void keys(const QString &sequence);
// Sets the display's keyboard layout ("us", "ru"), as a pupil switches it.
void keyboardLayout(const QString &layout);
// Types the text into what has the keyboard. The display's keyboard has Latin letters only,
// as a teacher's keyboard in its English layout: the rest is pasted (Ctrl+V), as from a
// document.
void type(const QString &text);
// Gives a window the keyboard, as the desktop's window manager gives it to a new window (the
// display of the tests has none); false when it never becomes the active window.
bool giveKeyboard(QWidget *window);
// Runs `steps` inside the modal window's own loop once one is open, other than the one open
// now, the window given the keyboard first: the way to answer a dialog that a key opened,
// also one that opens from another's answer.
void whenModal(std::function<void()> steps);

// Processes events until the condition holds; false when it still does not after the time.
bool waitUntil(const std::function<bool()> &condition,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

// Delivers every event that the X server has for the program by now.
void settle();

// Runs the steps once the window is next shown, inside the event loop it shows in: the
// way to act on a modal window, whose loop runs until it closes.
void onNextShow(QWidget *window, std::function<void()> steps);

// How many pixels near `colour` a widget shows within a few pixels of its edges, as it
// paints now: the mark of a focus rim.
int colourAtTheEdges(QWidget *widget, const QColor &colour);

// An X property of a window as xprop prints it ("WM_CLASS(STRING) = \"a\", \"b\"").
QString windowProperty(unsigned long window, const QString &property);
// The pictures of a window's icon as the window system holds them (_NET_WM_ICON).
std::vector<QImage> windowIcons(unsigned long window);

} // namespace xdisplay
