#pragma once

#include <QRect>
#include <QSize>

#include <cstdint>

// Where the main window's components sit on its 800x600 background, and how the course
// menu stacks its entries: the window is built from this table and its tests read it.
namespace MainWindowLayout {

inline constexpr QSize Stage{800, 600};
inline constexpr QRect LabelNameUser{30, 12, 131, 16}; // grows with the pupil's name
inline constexpr QRect LabelMain{245, 12, 501, 16};
inline constexpr QRect LabelRes{35, 550, 526, 36}; // room for two lines
inline constexpr int LabelFontPixels = 13;
inline constexpr QRect ScrollBoxLeft{25, 55, 361, 461};
inline constexpr QRect ScrollBoxRight{415, 55, 361, 461};
inline constexpr QRect BtnImgUser{720, 553, 34, 28};
inline constexpr QRect BtnImgExit{755, 553, 34, 28};

// Entry `position` (from 1) of a list: the entries stack without gaps from the top of
// their scroll box, 5 pixels down.
inline constexpr int EntryLeft = 10;
inline constexpr QSize EntrySize{320, 40};
constexpr QRect entryBounds(std::int32_t position)
{
    return {EntryLeft, EntrySize.height() * position - 35, EntrySize.width(), EntrySize.height()};
}

} // namespace MainWindowLayout
