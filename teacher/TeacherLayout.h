#pragma once

#include <QRect>
#include <QSize>

// Where the teacher's viewer's components sit in its 800x600 window definition, and the
// sizes of its rows and columns: the viewer is built from this table and its tests read it.
namespace TeacherLayout {

inline constexpr QSize Design{800, 600};
inline constexpr QRect BtnImgTransD1QX1{745, 553, 34, 28}; // the close button, there even without its picture
inline constexpr QRect Label1{25, 50, 104, 18};
inline constexpr QRect Label2{300, 50, 65, 18};
inline constexpr int HeadingFontPixels = 16;
inline constexpr QRect LabelRes{25, 430, 751, 71};
inline constexpr int TextFontPixels = 13; // the detail line, the lists and the grid
inline constexpr int FormFontPixels = 11;
inline constexpr QRect Shape1{25, 265, 751, 161}; // the frame around the grid
inline constexpr QRect Shape2{293, 55, 1, 200};   // the line between the lists
inline constexpr QRect ListBoxMain{300, 70, 476, 186};
inline constexpr QRect ListBoxUsers{25, 70, 261, 186};
inline constexpr QRect StrGridSec{26, 266, 749, 158};
inline constexpr int ListRowHeight = 16;
inline constexpr int GridRowHeight = 18;
inline constexpr int GridTitleColumnWidth = 594;
inline constexpr int GridResultColumnWidth = 128;

} // namespace TeacherLayout
