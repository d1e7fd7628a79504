// The sentence a gap is told by in the answer log and the journal.

#include "GapSentence.h"

#include <gtest/gtest.h>

TEST(GapSentence, TheGapsOwnSentenceWithTheOtherGapsElided)
{
    // Six gaps over three lines; the second sentence holds two of them.
    const QByteArray text = "Every morning I ___ up at seven. Then I ___ to ___ by bus!\n"
                            "Is it ___? No full stop here ___\n"
                            "___ is my friend.\n";
    const auto read = readGapText(text, QStringLiteral("gaps.txt"), "get\ngo\nschool\nlate\nat all\nTom\n",
                                  QStringLiteral("answers.txt"));
    ASSERT_TRUE(read) << read.error().toStdString();
    // Indexed by gap, not by sentence: gaps 1 and 2 share a sentence, and each keeps its own blank
    // while the other becomes «…». A line's end closes a sentence that has no full stop.
    const char *sentences[] = {
        "Every morning I ___ up at seven.", "Then I ___ to … by bus!", "Then I … to ___ by bus!",
        "Is it ___?",                       "No full stop here ___",   "___ is my friend.",
    };
    for (std::size_t gap = 0; gap < std::size(sentences); ++gap)
        EXPECT_EQ(gapSentence(read.value(), gap), QString::fromUtf8(sentences[gap])) << gap;
    // Index 6 is one past the last gap and gives an empty string.
    EXPECT_EQ(gapSentence(read.value(), std::size(sentences)), QString());
}
