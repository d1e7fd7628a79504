#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <ostream>

// Texts in the messages of failed checks, readable.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// Driving the graded exercises by keys, as a pupil who knows the answers would: each
// reads what the window shows now (the shuffled options and words) and answers it.

// The text of the label named `name` in the window.
QString labelText(QWidget *window, const char *name);

// Types the text into the widget with the focus, key by key; letters beyond ASCII (a
// curly apostrophe) come as a key event with their text, as an input method sends them.
void typeText(QWidget *window, const QString &text);

// Types into the field with the focus and presses Enter.
void typeAndEnter(QWidget *window, const QString &typed);

// The text of an option of a question without its number: "to the sea" of "2. to the sea".
QString optionText(const class QAbstractButton *option);

// Marks the options with these texts by their number keys.
void markOptionsByKeys(QDialog *window, const QStringList &texts);

// Takes the words given, in their order, from the words below into the line: ← → to
// each, Space to take it.
void takeWordsByKeys(QDialog *window, const QStringList &words);

// Puts the words of the sentence shown into the order given: for each place, the word
// that belongs there is picked up with Space, moved left and put down.
void arrangeWordsByKeys(QDialog *window, const QStringList &order);

// Presses «Проверить» by keys; returns what the verdict says.
QString checkByKeys(QDialog *window);

// The percentage that a verdict names ("Верно 3 из 4 — 75%. ..."), or -1.
int verdictPercentage(const QString &verdict);
