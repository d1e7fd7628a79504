// The title band shown at start-up; it goes away by itself and never blocks.

#include "ModuleFunctions.h"
#include "TitleBand.h"
#include "WindowHandle.h"

// 1 when the band is shown, 0 when the handle names no window.
extern "C" std::int32_t VisibleSplashbar(WindowHandle owner)
{
    QWidget *widget = platform::widgetOf(owner);
    if (!widget)
        return 0;
    auto *band = new TitleBand(widget->window());
    band->show();
    band->raise();
    return 1;
}
