/*
 * Checks how splitCaption divides a caption into a first line and the rest, first with a table of
 * cases and then with a log of its measuring calls. The measuring function is passed in, so a
 * fixed width per character replaces real fonts and each expected split can be worked out by hand.
 * The second test fixes the sequence of measured texts, so it can fail even when the resulting
 * split is right.
 */
#include "CaptionSplit.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Every character, the blank included, is 10 pixels wide, so the widths are plain to see.
int tenPerCharacter(const QString &text)
{
    return static_cast<int>(text.size()) * 10;
}

struct SplitCase {
    const char *what;
    QString caption;
    int available;
    CaptionLines expected;
};

} // namespace

TEST(CaptionSplit, FillsTheFirstLineWhileStrictlyNarrowerThanTheRoom)
{
    // With a room of 60, "ab cd " measures 60 and is refused because the comparison is strict,
    // which leaves "ab "; with a room of 61 it is taken.
    const SplitCase cases[] = {
        {"a word that fits", "Hello", 100, {"Hello", ""}},
        {"a word that does not fit", "Hello", 40, {"", "Hello"}},
        {"a last word exactly as wide as the room", "Hello", 50, {"", "Hello"}},
        {"a chunk ending exactly at the room ends the line", "ab cd ef", 60, {"ab ", "cd ef"}},
        {"one pixel more takes that chunk", "ab cd ef", 61, {"ab cd ", "ef"}},
        {"the trailing blank is measured", "abc d", 40, {"", "abc d"}},
        {"a first word that does not fit takes the rest along", "Understanding is", 50, {"", "Understanding is"}},
        {"three lines' worth gives two lines", "aa bb cc dd ee ff", 40, {"aa ", "bb cc dd ee ff"}},
        {"two words that fit", "ab cd", 51, {"ab cd", ""}},
        {"a double blank stays with the first line", "ab  cd", 45, {"ab  ", "cd"}},
        {"a leading blank is a chunk of its own", " ab", 100, {" ab", ""}},
        {"an empty caption", "", 100, {"", ""}},
        {"an empty caption in no room", "", 0, {"", ""}},
        {"no room at all", "ab", 0, {"", "ab"}},
        {"less than no room", "ab cd", -15, {"", "ab cd"}},
        {"Cyrillic text counts characters", QStringLiteral("Урок первый"), 80, {QStringLiteral("Урок "), QStringLiteral("первый")}},
    };
    for (const SplitCase &c : cases) {
        const CaptionLines lines = splitCaption(c.caption, c.available, tenPerCharacter);
        EXPECT_EQ(lines.first, c.expected.first) << c.what;
        EXPECT_EQ(lines.rest, c.expected.rest) << c.what;
    }
}

TEST(CaptionSplit, MeasuresEachCandidateLineWithTheGivenFunction)
{
    QStringList measured;
    const auto recording = [&](const QString &text) {
        measured << text;
        return tenPerCharacter(text);
    };
    splitCaption(QStringLiteral("ab cd ef"), 61, recording);
    // Each candidate is the whole line so far, not the new chunk alone: 30, 60 and 80 pixels here.
    // The third is the first that is not below 61, so it ends the line.
    EXPECT_EQ(measured, (QStringList{"ab ", "ab cd ", "ab cd ef"}));
}
