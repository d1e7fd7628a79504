#include "ImageButtonPictures.h"

#include "Bitmaps.h"
#include "BtnImgTransD1QX.h"

void setImageButtonPictures(TBtnImgTransD1QX *button, const QString &name, ButtonPictures pictures)
{
    const QString base = QStringLiteral("BitMap\\") + name;
    const QPoint place = button->pos();
    button->setBitmap(platform::loadWindowPicture(base + QStringLiteral(".bmp")));
    button->setBitmapDown(platform::loadWindowPicture(base + QStringLiteral("Down.bmp")));
    if (pictures == ButtonPictures::AllFive) {
        button->setBitmapUp(platform::loadWindowPicture(base + QStringLiteral("Up.bmp")));
        button->setBitmapOver(platform::loadWindowPicture(base + QStringLiteral("Over.bmp")));
        button->setBitmapDisabled(platform::loadWindowPicture(base + QStringLiteral("Disabled.bmp")));
    }
    button->setGeometry(QRect(place, QSize(34, 28)));
}
