// The picture button's keyboard mark: the button that a window's keys have chosen shows
// its hover picture, also after the pointer has passed over it, until the mark is taken.

#include "BtnImgTransD1QX.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QImage solid(QColor colour)
{
    QImage picture(34, 28, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

void pointerPasses(TBtnImgTransD1QX &button)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&button, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
}

TEST(KeyboardMark, TheChosenButtonShowsItsHoverPicture)
{
    TBtnImgTransD1QX button;
    button.setBitmap(solid(Qt::red));
    button.setBitmapOver(solid(Qt::green));
    EXPECT_FALSE(button.hasKeyboardMark());
    EXPECT_EQ(button.bitmapCurrent(), button.bitmap());

    button.setKeyboardMark(true);
    EXPECT_EQ(button.bitmapCurrent(), button.bitmapOver());
    pointerPasses(button);
    EXPECT_EQ(button.bitmapCurrent(), button.bitmapOver()) << "the pointer leaving took the mark away";

    button.setKeyboardMark(false);
    EXPECT_EQ(button.bitmapCurrent(), button.bitmap());
    pointerPasses(button);
    EXPECT_EQ(button.bitmapCurrent(), button.bitmap());
}

TEST(KeyboardMark, ADisabledButtonKeepsItsDisabledPicture)
{
    TBtnImgTransD1QX button;
    button.setBitmap(solid(Qt::red));
    button.setBitmapOver(solid(Qt::green));
    button.setBitmapDisabled(solid(Qt::gray));
    button.setEnabled(false);
    button.setKeyboardMark(true);
    EXPECT_EQ(button.bitmapCurrent(), button.bitmap());
}

} // namespace
