/*
 * Runs a modal exercise from inside its own event loop and sends it keys at the focused widget.
 * driveExercise queues the driver, then makes the blocking call; the driver works through the key
 * helpers until the window closes.
 */
#include "ExerciseDriver.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

std::int32_t driveExercise(const std::function<std::int32_t()> &call, const std::function<void(QDialog *)> &drive)
{
    bool driven = false;
    // Queued before call(), which blocks while the dialog is open; the dialog's event loop is what
    // fires this timer.
    QTimer::singleShot(0, [&] {
        auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        EXPECT_NE(window, nullptr) << "no exercise window came up";
        if (!window)
            return;
        driven = true;
        drive(window);
        // A driver stopped by a failed assertion must not leave the test waiting forever.
        if (window->isVisible()) {
            ADD_FAILURE() << "the exercise window was left open";
            window->reject();
        }
    });
    const std::int32_t code = call();
    // Still false when call() returned without a modal dialog for the timer to find.
    EXPECT_TRUE(driven);
    return code;
}

void pressKey(QWidget *window, int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

bool tabTo(QWidget *window, const QString &objectName)
{
    // The bound ends the search when Tab keeps cycling past other widgets.
    for (int i = 0; i < 40; ++i) {
        if (window->focusWidget() && window->focusWidget()->objectName() == objectName)
            return true;
        pressKey(window, Qt::Key_Tab);
    }
    return false;
}

QString focusName(QWidget *window)
{
    return window->focusWidget() ? window->focusWidget()->objectName() : QStringLiteral("(none)");
}
