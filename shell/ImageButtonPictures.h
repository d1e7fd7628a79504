#pragma once

#include <QRect>
#include <QString>

class TBtnImgTransD1QX;

enum class ButtonPictures { NormalAndDown, AllFive };

// Puts an image button at its place and gives it its pictures "BitMap\<name>.bmp",
// "<name>Down.bmp" and, for all five, "<name>Up.bmp", "<name>Over.bmp" and
// "<name>Disabled.bmp"; it keeps its place even without them.
void placeImageButton(TBtnImgTransD1QX *button, const QRect &place, const QString &name, ButtonPictures pictures);
