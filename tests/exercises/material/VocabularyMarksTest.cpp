/*
 * Checks which stretches of a text markVocabulary marks, and which word of the vocabulary each
 * belongs to. The helper turns the marks into strings such as "ice cream=1", cut out of the text
 * by their start and length, so one comparison covers place, length and word index. A single table
 * of texts and word lists runs through it.
 */
#include "VocabularyMarks.h"

#include <gtest/gtest.h>

namespace {

// The marked stretches of the text, each with the index of its word: "mother=0".
QStringList marked(const QString &text, const QStringList &words)
{
    QStringList found;
    // The marks are kept in the order they are returned, so a case also checks that they follow
    // the text.
    for (const VocabularyMark &mark : markVocabulary(text, words))
        found << QStringLiteral("%1=%2").arg(text.mid(mark.start, mark.length)).arg(mark.word);
    return found;
}

struct MarksCase {
    const char *what;
    QString text;
    QStringList words;
    QStringList expected;
};

} // namespace

TEST(VocabularyMarks, MarksTheWordsOfTheVocabularyWhereTheyStand)
{
    // For {"ice", "ice cream"} the longer entry wins where both fit: "ice cream" gives index 1 and
    // the later "ice" gives 0.
    const MarksCase cases[] = {
        {"whole words only", "My mother and my grandmother.", {"mother", "grandmother"},
         {"mother=0", "grandmother=1"}},
        {"a word inside another is not marked", "My grandmother.", {"mother"}, {}},
        {"letter case", "Family first: my FAMILY.", {"family"}, {"Family=0", "FAMILY=0"}},
        {"plural and third person", "Two sisters. He visits. She watches.", {"sister", "visit", "watch"},
         {"sisters=0", "visits=1", "watches=2"}},
        {"a y turned into ies", "Two families.", {"family"}, {"families=0"}},
        {"possessives", "Tom's dog and Kate’s cat.", {"Tom", "Kate"}, {"Tom's=0", "Kate’s=1"}},
        {"a set phrase, longest first", "I like ice cream and ice.", {"ice", "ice cream"},
         {"ice cream=1", "ice=0"}},
        {"only the last word of a phrase takes an ending", "I have got two. Haves got.", {"have got"},
         {"have got=0"}},
        {"a set phrase in the plural", "Two ice creams.", {"ice cream"}, {"ice creams=0"}},
        {"punctuation around words", "\"Mother!\" (mother), mother.", {"mother"},
         {"Mother=0", "mother=0", "mother=0"}},
        {"an empty vocabulary", "My mother.", {}, {}},
        {"an empty text", "", {"mother"}, {}},
        {"a word of no letters", "My mother.", {"...", "mother"}, {"mother=1"}},
    };
    for (const MarksCase &c : cases)
        EXPECT_EQ(marked(c.text, c.words), c.expected) << c.what;
}
