// A text with gaps typed with its answers in brackets, and the course's two files of it.

#include "BracketedGaps.h"

#include <gtest/gtest.h>

namespace {

// Goes through the file reader, so comment lines and tabs are handled as in a real file, which
// setItems() would bypass.
MaterialDocument gapFileDocument(const QByteArray &bytes, FormatName format)
{
    return MaterialDocument::read(bytes, format, QStringLiteral("a.txt")).value();
}

} // namespace

TEST(BracketedGaps, TheTypedTextBecomesTheTwoFilesAndBack)
{
    struct Row {
        const char *what;
        QString typed;
        std::vector<QStringList> paragraphs;
        std::vector<QStringList> answers;
    };
    // The gap "[apple|an orange]" leaves "___" in the paragraph and adds one row of two answers.
    // Answer rows run on across paragraphs: "[b]" in the second paragraph is row two. A bar within
    // inner brackets, as in "[home|school]", does not split the answer.
    const Row rows[] = {
        {"two gaps, one with two answers", QStringLiteral("I have an [apple|an orange]. I get up at [seven|7]."),
         {{"I have an ___. I get up at ___."}}, {{"apple", "an orange"}, {"seven", "7"}}},
        {"the key's compact form inside", QStringLiteral("He [is (at) [home|school]]."), {{"He ___."}},
         {{"is (at) [home|school]"}}},
        {"paragraphs, a blank line between", QStringLiteral("One [a].\n\nTwo [b]."), {{"One ___."}, {"Two ___."}},
         {{"a"}, {"b"}}},
        {"a paragraph without gaps", QStringLiteral("Read this."), {{"Read this."}}, {}},
    };
    for (const Row &row : rows) {
        const auto files = unbracketGaps(row.typed);
        ASSERT_TRUE(files.ok()) << row.what << ": " << qPrintable(files.error());
        EXPECT_EQ(files.value().paragraphs, row.paragraphs) << row.what;
        EXPECT_EQ(files.value().answers, row.answers) << row.what;

        MaterialDocument text(FormatName::GapText);
        MaterialDocument answers(FormatName::Key);
        text.setItems(files.value().paragraphs);
        answers.setItems(files.value().answers);
        // The way back joins paragraphs with a single line break, so the blank line that was typed
        // is not expected again. The copy is there because replace() changes the string in place.
        EXPECT_EQ(bracketedGaps(text, answers), QString(row.typed).replace(QStringLiteral("\n\n"), QStringLiteral("\n")))
            << row.what;
    }
}

TEST(BracketedGaps, AHandWrittenPairOfFilesIsShownWithItsAnswersInPlace)
{
    // Three gaps meet two key lines, so the last gap is shown as "[]". The lines starting with "#"
    // take no part in the pairing, and answers parted by a tab or by a bar both come out with a
    // bar.
    const MaterialDocument text = gapFileDocument("# the day\nI ___ up at ___.\nShe ___.\n", FormatName::GapText);
    const MaterialDocument answers = gapFileDocument("get\twake\n# time\n7|seven\n", FormatName::Key);
    EXPECT_EQ(bracketedGaps(text, answers), QStringLiteral("I [get|wake] up at [7|seven].\nShe []."));
}

TEST(BracketedGaps, AWrongTypedTextSaysWhereItIsWrong)
{
    struct Row {
        const char *what;
        QString typed;
        int line;
        int position;
        const char *message;
    };
    const Row rows[] = {
        {"a bracket left open", QStringLiteral("I [get up."), 0, 2, "Строка 1, знак 3: скобка «[» пропуска не закрыта."},
        {"a stray bracket", QStringLiteral("Fine.\nI get] up."), 1, 5, "скобка «]» закрывает пропуск, который не открыт"},
        {"an empty gap", QStringLiteral("I [] up."), 0, 3, "в скобках пропуска нет ответа"},
        {"an empty answer", QStringLiteral("I [get|] up."), 0, 7, "в пропуске пустой ответ"},
        {"underscores", QStringLiteral("I ___ up."), 0, 2, "пропуск пишется ответом в скобках"},
        {"a group closed twice inside", QStringLiteral("I [get (up))]."), 0, 11, "скобка «)» лишняя"},
    };
    for (const Row &row : rows) {
        BracketFault fault;
        const auto files = unbracketGaps(row.typed, &fault);
        ASSERT_FALSE(files.ok()) << row.what;
        EXPECT_TRUE(files.error().contains(QString::fromUtf8(row.message))) << row.what << ": " << qPrintable(files.error());
        EXPECT_EQ(fault.line, row.line) << row.what;
        EXPECT_EQ(fault.position, row.position) << row.what;
    }
}
