#pragma once

#include <QDialog>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

// The exercise window's widgets by object name, for the tests of the modules.

// The child named `name`; a failure if there is none.
template <typename T>
T *child(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    EXPECT_NE(found, nullptr) << qPrintable(name);
    return found;
}

// The text of the label named `label`.
QString textOf(QWidget *window, const char *label);

// Leaves the exercise by the button named `button`, reached by Tab and pressed by Return.
void leaveBy(QDialog *window, const char *button);

// The lines of the check's results, as the pupil reads them.
QStringList resultLines(QDialog *window);

// The material problem the window shows, or nothing when it shows none.
QString problemShown(QDialog *window);

// Drives a module whose material is refused: the message it shows.
QString refusal(const std::function<std::int32_t()> &call);
