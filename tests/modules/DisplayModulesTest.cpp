/*
 * Drives the full-screen switch and the splash band through window handles and reads the result
 * from the widgets themselves.
 */
#include "ModuleFunctions.h"
#include "WindowHandle.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

TEST(Resswitch, PutsTheWindowIntoFullScreenAndBack)
{
    QWidget window;
    // Starting maximized shows that the earlier state returns, not just a normal window.
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    ASSERT_TRUE(SetFullscreenMode(platform::handleOf(&window), 1));
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowFullScreen));
    SetOldScreenMode();
    EXPECT_EQ(window.windowState(), Qt::WindowMaximized);
}

TEST(Resswitch, AHandleOfNoWindowIsRefusedAndRestoringWithoutASwitchDoesNothing)
{
    EXPECT_FALSE(SetFullscreenMode(0, 1));
    QWidget window;
    window.show();
    // The refused switch must have left nothing to restore.
    SetOldScreenMode();
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
}

TEST(Splashbar, ShowsTheTitleBandOverTheWindowWithoutBlocking)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    ASSERT_EQ(VisibleSplashbar(platform::handleOf(&window)), 1);
    const auto bands = window.findChildren<QWidget *>();
    // The band is a child of the window, so it can be found there.
    ASSERT_EQ(bands.size(), 1);
    EXPECT_TRUE(bands[0]->isVisible());
    EXPECT_EQ(bands[0]->width(), 800);
    // A zero handle is refused.
    EXPECT_EQ(VisibleSplashbar(0), 0);
}
