// A prompt's text laid into the lines of the prompt dialog, which neither wraps nor grows.

#include "PromptDialogLayout.h"
#include "PromptLines.h"

#include "CourseFonts.h"

#include <QFontMetrics>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Every character ten pixels wide.
int tenEach(const QString &text)
{
    // Makes widths countable by hand, whatever fonts are installed.
    return static_cast<int>(text.size()) * 10;
}

struct Row {
    const char *what;
    QString text;
    QString lines;
};

// A line must stay below the width: "three four" has ten characters, exactly 100 pixels, and is
// therefore broken. The ellipsis counts too, so "four fiv…" is nine characters. A word too wide
// for any line ends the text there, even with lines still free.
TEST(PromptLines, BreakAtWordsAndCutWhatDoesNotFit)
{
    // Lines narrower than 100 pixels: nine characters at most, three lines.
    const Row rows[] = {
        {"one line", "Hello.", "Hello."},
        {"words go on to the next line", "one two three four", "one two\rthree\rfour"},
        {"blanks of the text do not count", "  one\r two  ", "one two"},
        {"the last line cut", "one two three four five six", "one two\rthree\rfour fiv…"},
        {"a word wider than a line is cut on the last", "abcdefghijkl mn", "abcdefgh…"},
        {"a long word after a short one", "ab abcdefghijkl", "ab\rabcdefgh…"},
        {"nothing", "", ""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(promptLines(row.text, 100, 3, tenEach), row.lines) << row.what;
}

TEST(PromptLines, FitTheDialogsLabel)
{
    // Real metrics of the label's font take the place of the ten-pixel measure, and the call below
    // relies on the default arguments.
    const QFontMetrics metrics(common::labelFont(PromptDialogLayout::LabelFontPixels));
    const QString lines = promptLines(QStringLiteral("Сначала запишите фразы в упражнении «Скажи по-английски: "
                                                     "семья, дом и школа, и ещё очень много слов о другом»."));
    const QStringList each = lines.split(u'\r');
    EXPECT_GE(each.size(), 2);
    EXPECT_LE(each.size() * metrics.lineSpacing(), PromptDialogLayout::LabelText.height());
    for (const QString &line : each)
        EXPECT_LT(metrics.horizontalAdvance(line), PromptDialogLayout::LabelText.width()) << qPrintable(line);
    // The text is longer than the label can hold, so its last line must show the cut.
    EXPECT_TRUE(each.back().endsWith(u'…')) << qPrintable(lines);
}

} // namespace
