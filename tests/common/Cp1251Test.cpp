/*
 * Checks conversion between Qt strings and windows-1251 bytes in both directions, and what happens
 * to characters the code page lacks. Those are either refused, replaced by a question mark or
 * reported with their place, depending on the function called. The last test carries the
 * conversion into a ShortString, which holds at most 255 bytes.
 */
#include "Cp1251.h"
#include "ShortStringText.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace common;

TEST(Cp1251, EveryDefinedByteSurvivesARoundTrip)
{
    // Starts at 1, so the zero byte is not covered here.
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
    // The literal is split before the 1 because a hex escape takes in every hex digit that
    // follows: "\xb91" would be read as one number.
    EXPECT_EQ(toCp1251(u"Привет, Ёж №1"), QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2, \xa8\xe6 \xb9" "1"));
    EXPECT_EQ(fromCp1251("\xc0\xff"), QStringLiteral("Ая"));
}

TEST(Cp1251, ACharacterTheCodePageCannotHoldIsRefused)
{
    EXPECT_FALSE(toCp1251(u"Smile ☺").has_value());
    EXPECT_FALSE(toCp1251(QString::fromUtf8("日本")).has_value());
    EXPECT_EQ(toCp1251Lossy(u"Я ☺ ok"), QByteArray("\xdf ? ok"));
    // The emoji takes two UTF-16 units in a QString but must give one question mark, not two.
    EXPECT_EQ(toCp1251Lossy(QString::fromUtf8("a\U0001F600b")), QByteArray("a?b"));
}

TEST(Cp1251, TheFirstCharacterTheCodePageCannotHoldIsNamedWhereItStands)
{
    struct Row {
        QString text;
        qsizetype position; // -1: none
        qsizetype length;
        const char *named;
    };
    // Positions and lengths count UTF-16 units: in "Hi \U0001F600!" the emoji stands at 3 with
    // length 2, yet is named by its single code point.
    const Row rows[] = {
        {QStringLiteral("Раздел «Еда» №1 — ok"), -1, 0, ""},
        {QStringLiteral("Done ✓ and ☺"), 5, 1, "«✓» (U+2713)"},
        {QString::fromUtf8("Hi \U0001F600!"), 3, 2, "«\U0001F600» (U+1F600)"},
        {QStringLiteral("Tab\tok, 日本"), 8, 1, "«日» (U+65E5)"},
    };
    for (const Row &row : rows) {
        const auto outside = firstOutsideCp1251(row.text);
        ASSERT_EQ(outside.has_value(), row.position >= 0) << qPrintable(row.text);
        if (!outside)
            continue;
        EXPECT_EQ(outside->position, row.position) << qPrintable(row.text);
        EXPECT_EQ(outside->length, row.length) << qPrintable(row.text);
        EXPECT_EQ(outside->named, QString::fromUtf8(row.named)) << qPrintable(row.text);
    }
}

// Each ж is one byte in the code page, so of 300 letters exactly 255 remain.
TEST(Cp1251, ShortStringTextIsCutAt255Bytes)
{
    ShortString s;
    std::memset(&s, 0, sizeof s);
    setText(s, QString(300, u'ж'));
    EXPECT_EQ(s.length, 255);
    EXPECT_EQ(textOf(s), QString(255, u'ж'));
}
