// A phrase of the material as the words the recogniser listens for.

#include "PhraseWords.h"

#include <gtest/gtest.h>

// Whole lists are compared, so order and number count as well as spelling. The last row wants a
// list without elements; a list holding one empty word would fail it.
TEST(PhraseWords, AreLowerCaseWordsWithoutPunctuation)
{
    const struct {
        const char *name;
        QString phrase;
        QStringList words;
    } cases[] = {
        {"punctuation dropped", QStringLiteral("Good morning, children!"), {"good", "morning", "children"}},
        {"two sentences", QStringLiteral("The lesson is over. Goodbye!"), {"the", "lesson", "is", "over", "goodbye"}},
        {"apostrophe kept inside a word", QStringLiteral("This is my mother, and that's my father."),
         {"this", "is", "my", "mother", "and", "that's", "my", "father"}},
        {"typographic apostrophe made plain", QStringLiteral("It’s five o’clock"), {"it's", "five", "o'clock"}},
        {"quotes around a word dropped", QStringLiteral("'Hello' he said"), {"hello", "he", "said"}},
        {"hyphen and dash separate", QStringLiteral("ice-cream — yes"), {"ice", "cream", "yes"}},
        {"numbers are words", QStringLiteral("Room 42"), {"room", "42"}},
        {"nothing to say", QStringLiteral(" ... !"), {}},
    };
    // A row that fails does not stop the rest, and its name in the message tells which one it was.
    for (const auto &row : cases)
        EXPECT_EQ(phraseWords(row.phrase), row.words) << row.name;
}
