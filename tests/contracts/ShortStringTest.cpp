/*
 * Checks the string with a length byte: a write cuts the text at 255 bytes, the most that byte can
 * count, and a read goes by it alone.
 */
#include "ShortString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(ShortString, WritingKeepsUpTo255BytesAndCutsTheRest)
{
    struct Case {
        std::size_t length;
        std::size_t kept;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{255, 255}, Case{256, 255}, Case{1000, 255}}) {
        ShortString s;
        // The old length is 0x55 = 85, so the empty text passes just if the write sets the length
        // to 0.
        std::memset(&s, 0x55, sizeof s);
        const std::string text(c.length, 'x');
        assignBytes(s, text);
        EXPECT_EQ(s.length, c.kept) << c.length;
        EXPECT_EQ(toStdString(s), text.substr(0, c.kept)) << c.length;
    }
}

TEST(ShortString, ReadingStopsAtTheLengthByte)
{
    ShortString s;
    std::memset(&s, 'z', sizeof s);
    s.length = 3;
    EXPECT_EQ(bytesOf(s), "zzz");
}
