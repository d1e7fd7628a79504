/*
 * Catches the show event of an exercise window, queues its script and checks that the window ends
 * up closed.
 */
#include "ScriptedPupil.h"

#include "ExerciseDriver.h"

#include <QEvent>
#include <QTimer>

#include <gtest/gtest.h>

ScriptedPupil::ScriptedPupil(std::map<QString, Script> scripts) : m_scripts(std::move(scripts)) {}

bool ScriptedPupil::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->objectName() == QStringLiteral("ExerciseWindow")) {
        auto *window = static_cast<QDialog *>(watched);
        // The window's own loop must be running before keys reach it.
        QTimer::singleShot(0, window, [this, window] { work(window); });
    }
    // The event is passed on, so the window still handles its own showing.
    return false;
}

void ScriptedPupil::finish(QDialog *, const QString &) {}

void ScriptedPupil::work(QDialog *window)
{
    const QString title = window->windowTitle();
    m_windows << title;
    const auto script = m_scripts.find(title);
    if (script == m_scripts.end()) {
        ADD_FAILURE() << "no script for " << qPrintable(title);
        // Escape is pressed so that the run does not hang on a window nobody works.
        pressKey(window, Qt::Key_Escape);
        return;
    }
    script->second(window);
    finish(window, title);
    if (window->isVisible()) {
        ADD_FAILURE() << qPrintable(title) << " was left open";
        // Ends the window's loop so that the run can go on after the failure.
        window->reject();
    }
}
