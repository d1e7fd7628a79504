// The scale the look tests show the course at (MIRVELL_LOOK_SCALE, given by the build for
// each of their programs), as the course's launcher sets it for the screen.

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// Set before main() makes the application, which reads it.
const bool scaled = qputenv("QT_SCALE_FACTOR", MIRVELL_LOOK_SCALE);

TEST(ScreenScale, TheCourseIsShownAtTheScaleOfTheseTests)
{
    ASSERT_TRUE(scaled);
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_DOUBLE_EQ(screen->devicePixelRatio(), QByteArray(MIRVELL_LOOK_SCALE).toDouble());
    // The whole exercise window fits on the screen.
    EXPECT_GE(screen->geometry().width(), 800);
    EXPECT_GE(screen->geometry().height(), 600);
}

} // namespace
