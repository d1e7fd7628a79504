/*
 * Reads the exercise window's widgets by object name and leaves it by keys. refusal combines these
 * steps: it runs the module, reads the problem shown and escapes to the menu.
 */
#include "ExerciseWindowParts.h"

#include "ContinueCode.h"
#include "ExerciseDriver.h"

#include <QListWidget>

QString textOf(QWidget *window, const char *label)
{
    return child<QLabel>(window, QString::fromLatin1(label))->text();
}

void leaveBy(QDialog *window, const char *button)
{
    // A failed assertion returns from here, so Return is not pressed on some other widget.
    ASSERT_TRUE(tabTo(window, QString::fromLatin1(button))) << button;
    pressKey(window, Qt::Key_Return);
}

QStringList resultLines(QDialog *window)
{
    QStringList lines;
    auto *results = child<QListWidget>(window, QStringLiteral("CheckResults"));
    for (int row = 0; results && row < results->count(); ++row)
        lines << results->item(row)->text();
    return lines;
}

QString problemShown(QDialog *window)
{
    auto *page = window->findChild<QLabel *>(QStringLiteral("ExerciseProblemPage"));
    // A page that exists but is hidden counts as no problem.
    return page && page->isVisible() ? page->text() : QString();
}

QString refusal(const std::function<std::int32_t()> &call)
{
    // What the module writes to stderr meanwhile is captured and dropped.
    QString problem;
    ::testing::internal::CaptureStderr();
    const auto code = driveExercise(call, [&](QDialog *w) {
        // Read before Escape, while the window still shows the message.
        problem = problemShown(w);
        pressKey(w, Qt::Key_Escape);
    });
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, BackToTheMenu);
    return problem;
}
