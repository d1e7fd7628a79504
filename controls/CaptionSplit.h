#pragma once

#include <QString>

#include <functional>

// A menu entry's caption as it is drawn: a first line and the rest below it.
struct CaptionLines {
    QString first;
    QString rest; // empty when the caption fits on the first line

    bool operator==(const CaptionLines &) const = default;
};

using TextWidth = std::function<int(const QString &text)>;

// Fills the first line word by word, each word with its trailing blank, while the line
// measured with that blank stays strictly narrower than `available`; whatever does not
// fit is the rest, which is never split again. A first word that does not fit, or an
// available width of zero or less, leaves the first line empty.
CaptionLines splitCaption(const QString &caption, int available, const TextWidth &width);
