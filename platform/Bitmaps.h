#pragma once

#include "BitmapError.h"
#include "KeyColor.h"

#include <QImage>
#include <QPixmap>
#include <QRgb>
#include <QStringView>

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

// The picture with its key colour left out, made once and kept with the decoded pictures:
// the many entries of a list that show one picture share it. Forgotten with them.
QImage keyedPicture(const QImage &picture, QRgb key);

} // namespace platform
