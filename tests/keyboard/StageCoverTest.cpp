// The exercise window over the course menu on a 1920x1080 screen (the test's environment
// asks support/with-xvfb for it) that shows the course 1.75 times larger: it lies exactly on the menu's
// stage, so no strip of the menu shows at its edges, on screen as in its geometry.

#include "ShellFixture.h"
#include "XDisplay.h"

#include "ExerciseStyle.h"
#include "ExerciseWindow.h"
#include "F_MainMirvellEng.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

using xdisplay::waitUntil;

// Set before main() makes the application, which reads it.
const bool scaled = qputenv("QT_SCALE_FACTOR", "1.75");

// Where a point of logical pixels lies on the screen's own pixels.
QPoint onScreen(QPoint logical, qreal scale)
{
    return QPoint(qRound(logical.x() * scale), qRound(logical.y() * scale));
}

TEST_F(ShellTest, TheExerciseWindowCoversTheMenusStageExactly)
{
    ASSERT_TRUE(scaled);
    QScreen *screen = QGuiApplication::primaryScreen();
    const qreal scale = screen->devicePixelRatio();
    ASSERT_DOUBLE_EQ(scale, 1.75) << "the screen is not shown 1.75 times larger";
    ASSERT_EQ(screen->geometry().size() * scale, QSize(1920, 1080)) << "run with MIRVELL_XVFB_SCREEN=1920x1080x24";

    form().window.show();
    ASSERT_TRUE(waitUntil([&] { return form().window.windowHandle() && form().window.windowHandle()->isExposed(); }));
    ExerciseWindow window(QStringLiteral("Упражнение"), 6, &form().window);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    xdisplay::settle();
    QTest::qWait(200); // both windows painted

    const QRect stage(form().Image1->mapToGlobal(QPoint(0, 0)), form().Image1->size());
    EXPECT_EQ(stage.size(), QSize(800, 600));
    EXPECT_EQ(window.geometry(), stage);

    // On the screen's pixels: along the window's left and top edges, and just inside its
    // right and bottom ones, the screen shows what the window draws there.
    const QImage shot = screen->grabWindow(0).toImage();
    const QImage own = window.grab().toImage();
    ASSERT_EQ(own.size(), QSize(1400, 1050));
    const QPoint origin = onScreen(stage.topLeft(), scale);
    int differing = 0;
    for (int step = 0; step < 1050; step += 25) {
        for (const QPoint at : {QPoint(0, step), QPoint(1, step), QPoint(1399, step), QPoint(step * 1400 / 1050, 0),
                                QPoint(step * 1400 / 1050, 1), QPoint(step * 1400 / 1050, 1049)}) {
            if (shot.pixel(origin + at) != own.pixel(at))
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0) << "the screen shows something else than the window at its edges";
    window.close();
}

// At this scale too, the bar button that has the keys shows the rim in the focus colour,
// and loses it with them.
TEST_F(ShellTest, TheFocusRimIsDrawnAtThisScale)
{
    ASSERT_TRUE(scaled);
    ExerciseWindow window(QStringLiteral("Упражнение"), 6, nullptr);
    window.showMaterialProblem(QStringLiteral("Нет файла words.txt"));
    window.show();
    window.activateWindow();
    auto *menu = window.findChild<QWidget *>(QStringLiteral("ExerciseMenu"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(waitUntil([&] { return window.isActiveWindow() && menu->hasFocus(); }));
    const int focused = xdisplay::colourAtTheEdges(menu, exerciseStyle::sun());
    menu->clearFocus();
    EXPECT_GT(focused, 2 * xdisplay::colourAtTheEdges(menu, exerciseStyle::sun()) + 20);
}

} // namespace
