#pragma once

#include "BitmapError.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRgb>
#include <QStringView>

#include <cstdint>

class QPainter;

class QWidget;

namespace platform {

// Loads a BMP picture named by a course path (backslashes, any letter case). Decoded
// pictures are kept, so the many menu entries that show one picture read it once; a
// file changed on disk since is read again. Throws BitmapError naming the file when it
// is missing or is not a readable BMP.
QImage loadBitmap(QStringView coursePath);

// A picture of one of the program's own windows (background, button): a window that
// misses one still opens, plainly drawn, so a missing or damaged file gives an empty
// picture and standard error names it.
QImage loadWindowPicture(QStringView coursePath);

// A picture for a widget on a screen whose windows are scaled (the course made larger on
// a large screen): resampled smoothly to the screen's pixels once, so that it is not
// blown up pixel by pixel at every paint.
QPixmap pixmapForScreen(const QImage &picture, const QWidget *widget);

// Forgets every decoded picture.
void clearBitmapCache();

// How many decoded pictures are kept.
int bitmapCacheSize();

// A colour of the course's records: red in the low byte, then green and blue; the top
// byte marks palette-relative colours and takes no part in comparisons.
QRgb rgbOfColor(std::uint32_t color);

// The picture with every pixel of exactly the key colour (alpha ignored) made fully
// transparent, ready to be drawn over a background.
QImage withKeyColorLeftOut(const QImage &picture, QRgb key);

// The key colour that a picture carries itself: its top-right pixel.
QRgb topRightColor(const QImage &picture);

// Draws a picture with its top-left corner at `at`, leaving out the key colour's pixels.
void drawWithKeyColor(QPainter &painter, QPoint at, const QImage &picture, QRgb key);

} // namespace platform
