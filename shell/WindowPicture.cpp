/*
 * Loads a bitmap, turning a BitmapError into a line on standard error and a null image.
 */
#include "WindowPicture.h"

#include "Bitmaps.h"

#include <cstdio>

QImage loadWindowPicture(const QString &coursePath)
{
    try {
        return platform::loadBitmap(coursePath);
    } catch (const platform::BitmapError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return {};
    }
}
