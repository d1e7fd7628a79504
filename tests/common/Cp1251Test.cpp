/*
 * Checks the conversion between Unicode text and Windows-1251 bytes in both directions, strict and
 * lossy, and its use for length-prefixed short strings.
 */
#include "Cp1251.h"
#include "ShortStringText.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace common;

TEST(Cp1251, EveryDefinedByteSurvivesARoundTrip)
{
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == 0x98) // the one byte the code page leaves undefined
            continue;
        const QByteArray one(1, static_cast<char>(byte));
        const auto back = toCp1251(fromCp1251(one));
        ASSERT_TRUE(back.has_value()) << byte;
        EXPECT_EQ(*back, one) << byte;
    }
}

TEST(Cp1251, RussianTextMapsToItsBytes)
{
    // The literal is split before the 1, which would otherwise be read as part of the hex escape.
    EXPECT_EQ(toCp1251(u"Привет, Ёж №1"), QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2, \xa8\xe6 \xb9" "1"));
    EXPECT_EQ(fromCp1251("\xc0\xff"), QStringLiteral("Ая"));
}

TEST(Cp1251, ACharacterTheCodePageCannotHoldIsRefused)
{
    EXPECT_FALSE(toCp1251(u"Smile ☺").has_value());
    EXPECT_FALSE(toCp1251(QString::fromUtf8("日本")).has_value());
    EXPECT_EQ(toCp1251Lossy(u"Я ☺ ok"), QByteArray("\xdf ? ok"));
    // The emoji is two UTF-16 units but gives a single question mark.
    EXPECT_EQ(toCp1251Lossy(QString::fromUtf8("a\U0001F600b")), QByteArray("a?b"));
}

TEST(Cp1251, ShortStringTextIsCutAt255Bytes)
{
    ShortString s;
    std::memset(&s, 0, sizeof s);
    // 300 letters of one byte each; the last 45 are dropped.
    setText(s, QString(300, u'ж'));
    EXPECT_EQ(s.length, 255);
    EXPECT_EQ(textOf(s), QString(255, u'ж'));
}
