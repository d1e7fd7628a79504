/*
 * Checks the key colour helpers: a record's 32-bit colour becomes a QRgb, a picture's top-right
 * pixel gives a colour, and drawing leaves out the pixels that equal the key.
 */
#include "KeyColor.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace common;

TEST(KeyColor, ColoursOfTheRecordsDropTheirFlagByte)
{
    // The lowest byte is red, the next green, the third blue: 0x0200FF66 gives 0x66 = 102, 0xFF =
    // 255 and 0, whatever the top byte holds.
    const struct {
        std::uint32_t color;
        QRgb rgb;
    } cases[] = {
        {0x0200FF66, qRgb(102, 255, 0)},
        {0x0000FF66, qRgb(102, 255, 0)},
        {0x00FFFFFF, qRgb(255, 255, 255)},
        {0x000000FF, qRgb(255, 0, 0)},
        {0xFF123456, qRgb(0x56, 0x34, 0x12)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rgbOfColor(c.color), c.rgb) << std::hex << c.color;
}

TEST(KeyColor, LeavesOutExactlyTheKeyColour)
{
    QImage picture(3, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(102, 255, 0));
    picture.setPixel(1, 0, qRgb(102, 255, 1)); // one step off is drawn
    picture.setPixel(2, 0, qRgb(10, 20, 30));
    EXPECT_EQ(topRightColor(picture), qRgb(10, 20, 30));

    QImage canvas(3, 1, QImage::Format_RGB32);
    // White is none of the picture's three colours, so pixel 0 stays white just by not being
    // drawn.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    drawWithKeyColor(painter, QPoint(0, 0), picture, qRgba(102, 255, 0, 0)); // the key's alpha is ignored
    painter.end();
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(1, 0), qRgb(102, 255, 1));
    EXPECT_EQ(canvas.pixel(2, 0), qRgb(10, 20, 30));

    EXPECT_TRUE(withKeyColorLeftOut(QImage(), qRgb(0, 0, 0)).isNull());
}
