#pragma once

#include <QRect>

// Where the parts of the exercise window lie, in the window's 800x600 pixels. The window
// places its widgets by this table, and the artwork generator draws the window's picture
// (BitMap\FormDrill.bmp) by it, so the two always agree.
namespace exerciseFrame {

inline constexpr QSize WindowSize(800, 600);

inline constexpr QRect TitleBar(0, 0, 800, 56);
inline constexpr QRect KindBadgePlate(10, 6, 44, 44); // white, behind the kind's 40x40 picture
inline constexpr QPoint KindBadge(12, 8);
inline constexpr QRect TitleText(66, 4, 718, 48);

inline constexpr QRect TaskBand(14, 62, 772, 34);
inline constexpr QRect TaskText(54, 63, 724, 32); // right of the band's bullet

inline constexpr QRect Panel(14, 104, 772, 412);
inline constexpr int PanelRadius = 14;
inline constexpr QRect ContentArea = Panel.adjusted(10, 10, -10, -10);

inline constexpr QRect SoundLine(24, 519, 752, 22);

inline constexpr QRect BottomBar(0, 546, 800, 54);
inline constexpr int ButtonTop = 555;
inline constexpr int ButtonHeight = 36;
inline constexpr int ButtonWidth = 142;
inline constexpr int ButtonGap = 10;
inline constexpr int BarMargin = 16;
inline constexpr QRect HelpButton(BarMargin, ButtonTop, 160, ButtonHeight);
// The buttons that end or check an exercise, from the right edge leftwards.
inline constexpr QRect RightButton(int fromRight)
{
    return QRect(WindowSize.width() - BarMargin - ButtonWidth - fromRight * (ButtonWidth + ButtonGap), ButtonTop,
                 ButtonWidth, ButtonHeight);
}
inline constexpr QRect MenuButton = RightButton(0);
inline constexpr QRect NextButton = RightButton(1);
inline constexpr QRect CheckButton = RightButton(2);
// Free for the course's lettering, between the help button and the others.
inline constexpr QRect Lettering(HelpButton.right() + 12, ButtonTop, CheckButton.left() - HelpButton.right() - 24,
                                 ButtonHeight);

} // namespace exerciseFrame
