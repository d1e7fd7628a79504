/*
 * Feeds DescriptionLines short texts held in memory and compares what next() and nextInteger()
 * hand back, call by call, until the text is used up. Both calls take one line from the same
 * reading position.
 */
#include "DescriptionLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(DescriptionLines, SplitsAtEveryKindOfLineEndAndKeepsLinesAsTheyStand)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A CR directly before an LF counts with it as one line end. So "a\r\r\n" gives "a", ended by
    // the first CR, and an empty line, ended by the CR and LF. A line end at the very end of the
    // text opens no further line.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\n\rb", {"a", "", "b"}},  // LF then CR: two line ends
        {"a\r\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {" a \t\r\n\t", {" a \t", "\t"}}, // no trimming
        {std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
    };
    for (const Case &c : cases) {
        // The size is passed along because the last case holds a zero byte, where a plain C string
        // would stop.
        DescriptionLines lines(QByteArrayView(c.text.data(), qsizetype(c.text.size())));
        std::vector<std::string> got;
        while (const auto line = lines.next())
            got.emplace_back(line->data(), std::size_t(line->size()));
        EXPECT_EQ(got, c.lines) << testing::PrintToString(c.text);
        // Asking again after the end must still give nothing.
        EXPECT_FALSE(lines.next().has_value());
    }
}

TEST(DescriptionLines, ReadsOnlyPlainDecimal32BitIntegers)
{
    struct Case {
        const char *line;
        std::optional<std::int32_t> value;
    };
    // The lowest value is written as a subtraction because 2147483648 does not fit an int.
    const Case cases[] = {
        {"0", 0},
        {"1000", 1000},
        {"-7", -7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"+5", std::nullopt},
        {"5x", std::nullopt},
        {"0x10", std::nullopt},
        {"$10", std::nullopt},
        {"-", std::nullopt},
    };
    for (const Case &c : cases) {
        // The line after shows that a refused line is consumed all the same.
        const std::string text = std::string(c.line) + "\r\n42";
        DescriptionLines lines(QByteArrayView(text.data(), qsizetype(text.size())));
        EXPECT_EQ(lines.nextInteger(), c.value) << c.line;
        EXPECT_EQ(lines.nextInteger(), 42) << c.line;
        EXPECT_EQ(lines.nextInteger(), std::nullopt) << "past the end, after " << c.line;
    }
}
