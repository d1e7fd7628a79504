// Drill16, assembling lines from their words, with the node passed by address: by keys
// and by the mouse, the mark it gives, and nothing around the node touched.

#include "DrillCore.h"
#include "ModuleFunctions.h"

#include "ExerciseDriver.h"
#include "ExerciseWindowParts.h"
#include "GradedDriving.h"
#include "GradedModulesTest.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include "WordTiles.h"
#include "ToneFile.h"

#include <memory>

// Runs Drill16Show as kinds 16, 17 and 21 over the same two-line dialogue, building answers by
// moving words between two rows of tiles, WordPool below and AssembledWords above. The node is
// filled in storage the test owns and handed over by pointer, so a test can look at that storage
// after the exercise has ended. A callback works the open window; the code returned and the
// fixture's record are checked after it closes.
class AssemblyTest : public GradedModulesTest {
protected:
    AssemblyTest()
    {
        // A line holds the sentence to assemble, the hint shown for it and its sound file,
        // separated by tabs. The sound files are written next to it as short tones.
        course.writeFile("Disk1/Dialogue/lines.txt", "Where do you live?\tКейт: Где ты живёшь?\tline1.wav\n"
                                                     "I live in a small town.\tТом: Я живу в небольшом городе.\tline2.wav\n");
        writeToneWav(course.filePath("Disk1/Dialogue/line1.wav"), 50);
        writeToneWav(course.filePath("Disk1/Dialogue/line2.wav"), 50);
    }
    // Fills the caller's node and passes that same address on, so the node has to outlive the
    // call.
    std::int32_t run(std::uint8_t kind, TRecNode *n, const std::function<void(QDialog *)> &drive)
    {
        *n = node(kind, {"Disk1\\Dialogue\\lines.txt"});
        return driveExercise([&] { return Drill16Show(0, n, "Disk1\\Dialogue", &record); }, drive);
    }
};

TEST_F(AssemblyTest, ADialogueAssembledRightByKeysPasses)
{
    TRecNode n;
    const auto code = run(16, &n, [&](QDialog *w) {
        EXPECT_EQ(labelText(w, "LineHint"), QStringLiteral("Кейт: Где ты живёшь?"));
        const QStringList dealt = child<WordTiles>(w, "WordPool")->words();
        // The tiles are in lower case, so the comparison is too; with capitals it would hold even
        // for words dealt in their right order.
        EXPECT_NE(dealt, (QStringList{"where", "do", "you", "live"})) << "the words come shuffled";
        EXPECT_TRUE(dealt.contains(QStringLiteral("where"))) << "no capital tells which word comes first";
        takeWordsByKeys(w, {"Where", "do", "live"});
        EXPECT_EQ(child<WordTiles>(w, "AssembledWords")->words(), (QStringList{"where", "do", "live"}));
        // Backspace takes back the last word assembled. With "live" below again, "you" can go in
        // before it.
        pressKey(w, Qt::Key_Backspace); // "live" goes back
        takeWordsByKeys(w, {"you", "live"});
        EXPECT_EQ(child<WordTiles>(w, "AssembledWords")->words(), (QStringList{"where", "do", "you", "live"}));
        EXPECT_EQ(focusName(w), QStringLiteral("AssembledWords")) << "no words are left below";
        pressKey(w, Qt::Key_PageDown);
        EXPECT_EQ(labelText(w, "ItemPlace"), QStringLiteral("Реплика 2 из 2 · ответов: 1 из 2"));
        takeWordsByKeys(w, {"I", "live", "in", "a", "small", "town"});
        EXPECT_EQ(checkByKeys(w), QStringLiteral("Верно 2 из 2 — 100%. Отлично, всё верно!"));
        // The right lines are heard from the results.
        pressKey(w, Qt::Key_Down);
        pressKey(w, Qt::Key_Return);
        // The sound is reported some time after the key, so the list is polled until it holds the
        // second line's file.
        QTRY_COMPARE(played, QStringList{"line2"});
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResPercentPassed, 100);
}

TEST_F(AssemblyTest, QuestionsAssembledByTheMouseOneWrong)
{
    TRecNode n;
    const auto code = run(17, &n, [&](QDialog *w) {
        EXPECT_EQ(labelText(w, "LineHint"), QStringLiteral("Ответ: Кейт: Где ты живёшь?"));
        // Finds the tile by its word at the moment of the click, since the pool is shuffled and a
        // word's place changes as others leave the row.
        const auto clickWord = [&](const char *row, const QString &word) {
            auto *tiles = child<WordTiles>(w, QString::fromLatin1(row));
            const int at = static_cast<int>(tiles->words().indexOf(word));
            ASSERT_GE(at, 0) << qPrintable(word);
            QTest::mouseClick(tiles, Qt::LeftButton, {}, tiles->tileRect(at).center());
        };
        for (const char *word : {"where", "you", "do", "live"})
            clickWord("WordPool", QString::fromLatin1(word));
        // From "where you do live", taking "you" out leaves "where do live", and taking it again
        // puts it at the end: "where do live you".
        clickWord("AssembledWords", QStringLiteral("you")); // back below, and taken again: still wrong
        clickWord("WordPool", QStringLiteral("you"));
        EXPECT_EQ(child<WordTiles>(w, "AssembledWords")->words(), (QStringList{"where", "do", "live", "you"}));
        QTest::mouseClick(child<QPushButton>(w, "NextItem"), Qt::LeftButton);
        for (const char *word : {"I", "live", "in", "a", "small", "town"})
            clickWord("WordPool", QString::fromLatin1(word));
        QTest::mouseClick(child<QPushButton>(w, "ExerciseCheck"), Qt::LeftButton);
        EXPECT_TRUE(labelText(w, "CheckVerdict").startsWith(QStringLiteral("Верно 1 из 2 — 50%.")));
        // The results give the pupil's words back as a sentence, with the capital and the question
        // mark that the tiles leave out.
        EXPECT_EQ(resultLines(w).value(0),
                  QStringLiteral("1. Ответ: Кейт: Где ты живёшь?\nВаш ответ: Where do live you?\nВерно: Where do you live?"));
        QTest::mouseClick(child<QPushButton>(w, "ExerciseMenu"), Qt::LeftButton);
    });
    EXPECT_EQ(code, BackToTheMenu);
    expectResult(KindResPercentFailed, 50);
}

TEST_F(AssemblyTest, TheNodeIsReadWhereTheCallerKeepsItAndNothingAroundItIsTouched)
{
    // Guard bytes on either side of the caller's node; under the address sanitizer, a node
    // of its own allocation as well.
    struct Guarded {
        std::uint8_t before[64];
        TRecNode node;
        std::uint8_t after[64];
    };
    auto guarded = std::make_unique<Guarded>();
    // The pattern also covers the node, but run assigns over that part before the exercise starts,
    // so the bytes on either side are what keeps it.
    std::memset(guarded.get(), 0xC3, sizeof(Guarded));
    auto alone = std::make_unique<TRecNode>();
    for (TRecNode *n : {&guarded->node, alone.get()}) {
        // Without this reset the second pass could be satisfied by the result the first one left.
        record = before;
        run(21, n, [](QDialog *w) {
            EXPECT_EQ(labelText(w, "ItemPlace"), QStringLiteral("Предложение 1 из 2 · ответов: 0 из 2"));
            // Takes one word, so the first line is begun but not finished. Neither line is right,
            // hence the 0 percent below.
            pressKey(w, Qt::Key_Space);
            leaveBy(w, "ExerciseNext"); // shows the check of the answer begun
            leaveBy(w, "ExerciseNext");
        });
        expectResult(KindResPercentFailed, 0);
    }
    const TRecNode expected = node(21, {"Disk1\\Dialogue\\lines.txt"});
    // The exercise may read the node but not write to it: its bytes must still equal those of a
    // node built afresh from the same arguments.
    EXPECT_EQ(std::memcmp(&guarded->node, &expected, sizeof expected), 0);
    for (std::uint8_t byte : guarded->before)
        ASSERT_EQ(byte, 0xC3);
    for (std::uint8_t byte : guarded->after)
        ASSERT_EQ(byte, 0xC3);
    // No node: nothing to do, nothing written.
    record = before;
    EXPECT_EQ(Drill16Show(0, nullptr, "Disk1\\Dialogue", &record), BackToTheMenu);
    expectNoResult();
}
