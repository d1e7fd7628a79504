#pragma once

#include <QColor>
#include <QRgb>

// One family of blues for the whole course, with a warm yellow for light touches and the
// usual signal colours for the marks.
namespace palette {

inline const QColor navy(0x1F, 0x3A, 0x68);
inline const QColor deepBlue(0x24, 0x55, 0x9C);
inline const QColor blue(0x2F, 0x6F, 0xBF);
inline const QColor sky(0x5A, 0xA9, 0xE6);
inline const QColor pale(0xDC, 0xEE, 0xFB);
inline const QColor teal(0x1F, 0x9B, 0xB5);
inline const QColor indigo(0x4A, 0x63, 0xC9);
inline const QColor sun(0xFF, 0xC9, 0x4A);
inline const QColor white(0xFF, 0xFF, 0xFF);
inline const QColor grey(0xB4, 0xBE, 0xC8);
inline const QColor darkGrey(0x8A, 0x96, 0xA3);

inline const QColor pass(0x3C, 0xB3, 0x4A);
inline const QColor fail(0xE0, 0x4B, 0x4B);
inline const QColor grade2(0xE0, 0x4B, 0x4B);
inline const QColor grade3(0xF2, 0x94, 0x2E);
inline const QColor grade4(0x2E, 0xA8, 0x9E);
inline const QColor grade5(0x3C, 0xB3, 0x4A);

// Where the picture buttons sit, the windows' backgrounds are flat in these colours, so
// the buttons' soft edges blend into what lies under them.
inline const QColor mainBar = navy;      // the main window's bottom bar
inline const QColor dialogBand = deepBlue; // the prompt dialog's band behind its buttons
inline const QColor teacherWave = blue;  // the teacher's viewer's bottom wave

// Transparent colours: the menu's mark pictures use the course's green; the buttons a
// magenta that no picture uses otherwise.
inline constexpr QRgb markKey = 0xFF66FF00; // red 102, green 255, blue 0
inline constexpr QRgb buttonKey = 0xFFFF00FF;

} // namespace palette
