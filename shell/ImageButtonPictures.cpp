/*
 * Builds picture file names from one base name, loads each picture and hands it to the button,
 * then sets the button's geometry.
 */
#include "ImageButtonPictures.h"

#include "Bitmaps.h"
#include "BtnImgTransD1QX.h"

void placeImageButton(TBtnImgTransD1QX *button, const QRect &place, const QString &name, ButtonPictures pictures)
{
    const QString base = QStringLiteral("BitMap\\") + name;
    button->setBitmap(platform::loadWindowPicture(base + QStringLiteral(".bmp")));
    button->setBitmapDown(platform::loadWindowPicture(base + QStringLiteral("Down.bmp")));
    // With NormalAndDown these three setters are not called, so the button's up, over and disabled
    // pictures stay as they were.
    if (pictures == ButtonPictures::AllFive) {
        button->setBitmapUp(platform::loadWindowPicture(base + QStringLiteral("Up.bmp")));
        button->setBitmapOver(platform::loadWindowPicture(base + QStringLiteral("Over.bmp")));
        button->setBitmapDisabled(platform::loadWindowPicture(base + QStringLiteral("Disabled.bmp")));
    }
    button->setGeometry(place);
}
