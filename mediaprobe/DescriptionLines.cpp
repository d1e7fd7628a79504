/*
 * Cuts a text into lines without copying it: a stored position moves past each line and its line
 * end, and the integer reader takes its line through the same step, so text and number lines can
 * be mixed freely.
 */
#include "DescriptionLines.h"

#include <algorithm>
#include <charconv>

DescriptionLines::DescriptionLines(QByteArrayView text) : m_text(text) {}

std::optional<QByteArrayView> DescriptionLines::next()
{
    if (m_position >= m_text.size())
        return std::nullopt;
    const char *begin = m_text.data() + m_position;
    const char *textEnd = m_text.data() + m_text.size();
    const char *end = std::find_if(begin, textEnd, [](char c) { return c == '\r' || c == '\n'; });
    const QByteArrayView line(begin, end - begin);
    // In "a\r\nb" the position moves from 0 to 3, in "a\rb" to 2. A CR that is the last character
    // has nothing after it to look at.
    if (end == textEnd)
        m_position = m_text.size();
    else if (*end == '\r' && end + 1 != textEnd && end[1] == '\n')
        m_position = end + 2 - m_text.data();
    else
        m_position = end + 1 - m_text.data();
    return line;
}

std::optional<std::int32_t> DescriptionLines::nextInteger()
{
    const auto line = next();
    if (!line || line->isEmpty())
        return std::nullopt;
    std::int32_t value = 0;
    const char *end = line->data() + line->size();
    // from_chars takes no spaces, no plus sign and no other base, as the file format wants.
    const auto [stop, error] = std::from_chars(line->data(), end, value);
    // Refuses "12a" and values beyond 32 bits.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}
