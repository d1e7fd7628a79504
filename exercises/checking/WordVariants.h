#pragma once

#include <QString>

// Words that are written two ways and say the same, brought to one form in a comparable
// answer (see comparableAnswer()): the numbers 0 to 100, as digits or as words ("eleven",
// "twenty-one", "twenty one", "a hundred" are 11, 21, 21, 100), and the British and
// American spellings of one word ("color" is "colour", "math" is "maths", "gray" is
// "grey"). Different words for one thing ("soccer", "football") are not among them: a key
// lists them where it accepts them.
QString withOneFormOfWords(const QString &comparable);
