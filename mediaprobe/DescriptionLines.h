#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <optional>

// The disk description text taken one line at a time. A line ends at CR LF, a lone CR
// or a lone LF; a line end at the very end of the text starts no further line. Lines
// are views into the text, taken exactly as they stand.
class DescriptionLines {
public:
    explicit DescriptionLines(QByteArrayView text);

    // Nothing once the text is used up.
    std::optional<QByteArrayView> next();

    // The next line as a 32-bit decimal integer: an optional minus sign and digits,
    // nothing else. Nothing when the line is missing or is no such integer; the line is
    // consumed either way.
    std::optional<std::int32_t> nextInteger();

private:
    QByteArrayView m_text;
    qsizetype m_position = 0;
};
