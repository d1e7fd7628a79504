#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the recogniser made of a take against the exercise's phrases.
struct Hearing {
    // The phrase heard, by its place in the phrases given; none when nothing was recognised.
    std::optional<int> phrase;
    // How sure the recogniser is of `phrase`, from 0.5 to 1: 1 when every word of the phrase
    // fits its own stretch of the take at least as well as the best free sequence of phones
    // does; it halves with every WayOut::wordGap (60) of acoustic score per frame by which the
    // worst-fitting word falls behind, and below 0.5 the take is not recognised. 0 when
    // nothing was recognised.
    double sureness = 0.0;
    // The phrase's words as heard, in lower case; empty when nothing was recognised.
    QStringList words;

    bool recognised() const { return phrase.has_value(); }
};
