/*
 * Runs one xdotool process for each request and judges it by exit code and output. Waiting for a
 * window polls the focused one until its caption matches, and the geometry it returns lets the
 * click functions turn layout points into screen pixels. Keys and text name no window, so a test
 * waits for the right one before sending them.
 */
#include "Desktop.h"

#include "MainWindowLayout.h"
#include "ScreenScale.h"

#include <QDeadlineTimer>
#include <QMap>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>

namespace desktop {

namespace {

// xdotool's output, or nothing when it fails (as asking for the focused window does while
// no window has the keyboard).
std::optional<QString> xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // Failing to start, running past ten seconds, crashing and a nonzero exit code all give the
    // same empty result.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Input that must reach the X server; a failure fails the test.
void send(const QStringList &arguments)
{
    EXPECT_TRUE(xdotool(arguments)) << "xdotool " << qPrintable(arguments.join(u' '));
}

std::optional<QRect> geometryOf(unsigned long window)
{
    const auto shell = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window)});
    if (!shell)
        return std::nullopt;
    // Lines NAME=VALUE: WINDOW, X, Y, WIDTH, HEIGHT, SCREEN.
    QMap<QString, int> values;
    // A line X=420 becomes key X with value 420; a name absent from the output reads as 0 below.
    for (const QString &line : shell->split(u'\n'))
        values.insert(line.section(u'=', 0, 0), line.section(u'=', 1).toInt());
    return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                 values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
}

void clickAt(double x, double y)
{
    // With --sync the click is held back until the pointer has moved, so it does not land at the
    // old place.
    send({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(std::lround(x)),
          QString::number(std::lround(y)), QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace

std::optional<Window> waitForKeyboard(const QString &caption, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    QString seen = QStringLiteral("no window");
    while (true) {
        if (const auto focused = xdotool({QStringLiteral("getwindowfocus")})) {
            const unsigned long id = focused->toULong();
            const QString name = xdotool({QStringLiteral("getwindowname"), *focused}).value_or(QString());
            if (name == caption) {
                if (const auto geometry = geometryOf(id))
                    return Window{id, name, *geometry};
            }
            // Kept for the failure message; a poll that finds no focused window leaves the last
            // one seen.
            seen = name.isEmpty() ? QStringLiteral("a window without a caption (%1)").arg(*focused)
                                  : QStringLiteral("\"%1\"").arg(name);
        }
        // Tested after the look at the focus, so even a zero timeout looks once.
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "\"" << qPrintable(caption) << "\" never took the keyboard; " << qPrintable(seen)
                          << " has it";
            return std::nullopt;
        }
        QThread::msleep(20);
    }
}

void pressKeys(const QStringList &keys)
{
    send(QStringList{QStringLiteral("key")} + keys);
}

void type(const QString &text)
{
    send({QStringLiteral("type"), text});
}

void click(const Window &window, QSize design, QPoint point)
{
    // The width sets the scale for both axes. The added half aims at the middle of a layout pixel:
    // 800 shown 1600 wide gives scale 2, and x 10 lands 21 pixels from the window's left edge.
    const double scale = double(window.geometry.width()) / design.width();
    clickAt(window.geometry.x() + (point.x() + 0.5) * scale, window.geometry.y() + (point.y() + 0.5) * scale);
}

void clickInCourse(const Window &mainWindow, QPoint point)
{
    const QRect screen = mainWindow.geometry;
    const double scale = courseScaleFor(screen.size());
    const QSize stage = MainWindowLayout::Stage;
    // Half the leftover space comes first: at scale 1.35 in a window 1920 wide, 800 takes 1080,
    // the margin is 420, and x 10 falls at 434.175, clicked at 434.
    clickAt(screen.x() + (screen.width() - stage.width() * scale) / 2 + (point.x() + 0.5) * scale,
            screen.y() + (screen.height() - stage.height() * scale) / 2 + (point.y() + 0.5) * scale);
}

} // namespace desktop
