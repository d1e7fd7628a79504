#pragma once

#include <QString>

#include <cstdint>

// How a kind of simultaneous translation goes:
//   8  phrase by phrase: each answer is followed by its model, shown and heard;
//   10 the whole text: the phrases follow one another without a break, the models come at the end;
//   12 by ear: as 8, but the English is only heard, never shown.
struct TranslationManner {
    bool wholeText = false;    // the next phrase comes at once after an answer
    bool englishShown = true;  // the model's English is shown as well as heard
    QString task;              // the one line above the exercise
    QString help;              // what «Инструкция» says of this manner
};

TranslationManner translationManner(std::uint8_t kind);
