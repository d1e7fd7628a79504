/*
 * Builds fonts by family name; labelFont sizes in pixels, so screen resolution does not change it.
 */
#include "CourseFonts.h"

namespace common {

QFont labelFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

QFont plainFont()
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace common
