#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// A length byte followed by up to 255 bytes of code page 1251 text; always 256 bytes.
// The bytes past the length carry no meaning and are left as they are.
struct ShortString {
    std::uint8_t length;
    char chars[255];
};
static_assert(sizeof(ShortString) == 256);
static_assert(alignof(ShortString) == 1);

inline constexpr std::size_t ShortStringCapacity = 255;

inline std::string_view bytesOf(const ShortString &s)
{
    return {s.chars, s.length};
}

inline std::string toStdString(const ShortString &s)
{
    return std::string(bytesOf(s));
}

// Writes the text, cut to 255 bytes.
inline void assignBytes(ShortString &s, std::string_view bytes)
{
    const std::size_t n = std::min(bytes.size(), ShortStringCapacity);
    if (n != 0)
        std::memmove(s.chars, bytes.data(), n);
    s.length = static_cast<std::uint8_t>(n);
}

