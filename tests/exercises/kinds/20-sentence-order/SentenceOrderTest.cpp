// Drill20, laying out sentences, by keys and by dragging a word with the mouse.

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

// Runs Drill20 on a two-sentence course file, once by the keyboard and once by the mouse. The
// constructor writes the material, then `run` opens the exercise on it and hands its window to the
// test's lambda. That lambda has to end with a button that leaves the window, because the button
// decides the code `run` returns. The code and the recorded result are compared only after that.
class OrderTest : public GradedModulesTest {
protected:
    OrderTest()
    {
        // A tab parts each English sentence from its Russian one, which the keyboard test expects
        // to find as the hint.
        course.writeFile("Disk2/Order/order.txt", "We went there by train.\tМы поехали туда на поезде.\n"
                                                  "My grandmother lives in a village.\tМоя бабушка живёт в деревне.\n");
    }
    std::int32_t run(const std::function<void(QDialog *)> &drive)
    {
        const TRecNode n = node(20, {"Disk2\\Order\\order.txt"});
        return driveExercise([&] { return Drill20Show(0, n, "Disk2\\Order", &record); }, drive);
    }
};

TEST_F(OrderTest, SentencesLaidOutRightByKeysPass)
{
    const auto code = run([](QDialog *w) {
        EXPECT_EQ(focusName(w), QStringLiteral("SentenceWords"));
        EXPECT_EQ(labelText(w, "SentenceHint"), QStringLiteral("Мы поехали туда на поезде."));
        arrangeWordsByKeys(w, {"We", "went", "there", "by", "train"});
        pressKey(w, Qt::Key_PageDown);
        arrangeWordsByKeys(w, {"My", "grandmother", "lives", "in", "a", "village"});
        EXPECT_EQ(checkByKeys(w), QStringLiteral("Верно 2 из 2 — 100%. Отлично, всё верно!"));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResPercentPassed, 100);
}

TEST_F(OrderTest, AWordDraggedWithTheMouseGoesWhereItIsDropped)
{
    const auto code = run([](QDialog *w) {
        auto *tiles = child<WordTiles>(w, "SentenceWords");
        // The tiles show "we" without the capital that would tell it comes first.
        const QStringList right{"we", "went", "there", "by", "train"};
        // Each word that belongs at the front of the rest is dragged before the first tile
        // not yet in place.
        for (int place = 0; place < right.size(); ++place) {
            // Searching from `place` on keeps words already settled from being picked again. Dealt
            // as "by we went there train", the loop moves "we" from 1 to 0, "went" from 2 to 1 and
            // "there" from 3 to 2, then skips the last two.
            const int at = static_cast<int>(tiles->words().indexOf(right[place], place));
            if (at == place)
                continue;
            const QPoint from = tiles->tileRect(at).center();
            const QRect target = tiles->tileRect(place);
            // Three pixels inside the target's left edge, so the word lands before that tile and
            // not after it.
            const QPoint to(target.left() + 3, target.center().y());
            QTest::mousePress(tiles, Qt::LeftButton, {}, from);
            QTest::mouseMove(tiles, (from + to) / 2);
            QTest::mouseMove(tiles, to);
            QTest::mouseRelease(tiles, Qt::LeftButton, {}, to);
        }
        EXPECT_EQ(tiles->words(), right);
        // The second sentence is left as it was dealt: checked all the same when asked.
        QTest::mouseClick(child<QPushButton>(w, "ExerciseCheck"), Qt::LeftButton);
        // The untouched second sentence counts as unanswered, so the verdict comes only after this
        // question is confirmed.
        auto *question = w->findChild<QWidget *>(QStringLiteral("UnansweredQuestion"));
        ASSERT_NE(question, nullptr);
        QTest::mouseClick(child<QPushButton>(question, "CheckAnyway"), Qt::LeftButton);
        EXPECT_TRUE(labelText(w, "CheckVerdict").startsWith(QStringLiteral("Верно 1 из 2 — 50%.")));
        EXPECT_TRUE(resultLines(w).value(1).contains(QStringLiteral("Ваш ответ: (нет ответа)")));
        QTest::mouseClick(child<QPushButton>(w, "ExerciseMenu"), Qt::LeftButton);
    });
    EXPECT_EQ(code, BackToTheMenu);
    expectResult(KindResPercentFailed, 50);
}
