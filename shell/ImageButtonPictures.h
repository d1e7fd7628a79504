#pragma once

#include <QString>

class TBtnImgTransD1QX;

enum class ButtonPictures { NormalAndDown, AllFive };

// Gives an image button its pictures "BitMap\<name>.bmp", "<name>Down.bmp" and, for all
// five, "<name>Up.bmp", "<name>Over.bmp" and "<name>Disabled.bmp"; it keeps its 34x28
// place even without them.
void setImageButtonPictures(TBtnImgTransD1QX *button, const QString &name, ButtonPictures pictures);
