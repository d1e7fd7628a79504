// The pager of the exercises' items: which moves it takes, what it says and which of its
// buttons the pupil can press at each place.

#include "ItemPager.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Walks a pager through a table of moves and compares its state after each one. A step makes one
// move, by a direct call or by a click on a button, and then gives the expected item, whether
// currentChanged was sent, which buttons are enabled and the text of the place label. The steps
// share one pager, so each row depends on the rows above it and cannot be moved alone. Pagers of
// one item and of none are checked separately.
struct PagerStep {
    const char *what;
    std::function<void(ItemPager &)> move;
    int current;
    bool announced; // whether currentChanged came
    bool backEnabled;
    bool forwardEnabled;
    const char *place;
};

// EXPECT is used because ASSERT cannot stand in a function that returns a value. A missing button
// is reported by name, and nullptr is still returned.
QPushButton *button(ItemPager &pager, const char *name)
{
    auto *found = pager.findChild<QPushButton *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void click(ItemPager &pager, const char *name)
{
    QTest::mouseClick(button(pager, name), Qt::LeftButton);
}

TEST(ItemPager, GoesThroughItsItemsOneAtATime)
{
    QWidget window;
    auto *pager = new ItemPager(3, QStringLiteral("Вопрос %1 из %2"), &window);
    window.show();
    // The clicks below go to real buttons, so the window has to be on the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A new pager has no current item until setCurrent is called, although it already knows its
    // count.
    EXPECT_EQ(pager->current(), -1);
    EXPECT_EQ(pager->count(), 3);

    // Each step runs after the one before it.
    const PagerStep steps[] = {
        {"the first item", [](ItemPager &p) { p.setCurrent(0); }, 0, true, false, true, "Вопрос 1 из 3"},
        {"the same item again", [](ItemPager &p) { p.setCurrent(0); }, 0, false, false, true, "Вопрос 1 из 3"},
        {"back from the first", [](ItemPager &p) { p.previous(); }, 0, false, false, true, "Вопрос 1 из 3"},
        {"below the first", [](ItemPager &p) { p.setCurrent(-1); }, 0, false, false, true, "Вопрос 1 из 3"},
        {"forward by the button", [](ItemPager &p) { click(p, "NextItem"); }, 1, true, true, true, "Вопрос 2 из 3"},
        {"a note after the count", [](ItemPager &p) { p.setNote(QStringLiteral("ответов: 1 из 3")); }, 1, false,
         true, true, "Вопрос 2 из 3 · ответов: 1 из 3"},
        {"to the last", [](ItemPager &p) { p.next(); }, 2, true, true, false, "Вопрос 3 из 3 · ответов: 1 из 3"},
        {"forward from the last", [](ItemPager &p) { p.next(); }, 2, false, true, false, "Вопрос 3 из 3 · ответов: 1 из 3"},
        {"past the last", [](ItemPager &p) { p.setCurrent(3); }, 2, false, true, false, "Вопрос 3 из 3 · ответов: 1 из 3"},
        {"the note taken away", [](ItemPager &p) { p.setNote({}); }, 2, false, true, false, "Вопрос 3 из 3"},
        {"back by the button", [](ItemPager &p) { click(p, "PreviousItem"); }, 1, true, true, true, "Вопрос 2 из 3"},
        {"straight to the first", [](ItemPager &p) { p.setCurrent(0); }, 0, true, false, true, "Вопрос 1 из 3"},
    };
    // The note set at the sixth step stays through the moves after it, until a step sets an empty
    // one and the separator disappears with it.
    for (const PagerStep &step : steps) {
        // A new spy for each step counts only the signals of that step's move.
        QSignalSpy changed(pager, &ItemPager::currentChanged);
        step.move(*pager);
        EXPECT_EQ(pager->current(), step.current) << step.what;
        if (step.announced) {
            EXPECT_EQ(changed.count(), 1) << step.what;
            // The outer value picks the first signal and the inner one its first argument. Both
            // give an empty value when there is none, so a missing signal fails the check and does
            // not crash.
            EXPECT_EQ(changed.value(0).value(0).toInt(), step.current) << step.what;
        } else {
            EXPECT_EQ(changed.count(), 0) << step.what;
        }
        EXPECT_EQ(button(*pager, "PreviousItem")->isEnabled(), step.backEnabled) << step.what;
        EXPECT_EQ(button(*pager, "NextItem")->isEnabled(), step.forwardEnabled) << step.what;
        EXPECT_EQ(pager->findChild<QLabel *>(QStringLiteral("ItemPlace"))->text(), QString::fromUtf8(step.place))
            << step.what;
    }
}

TEST(ItemPager, AnExerciseOfOneItemCanGoNowhere)
{
    QWidget window;
    auto *pager = new ItemPager(1, QStringLiteral("Предложение %1 из %2"), &window);
    pager->setCurrent(0);
    EXPECT_FALSE(button(*pager, "PreviousItem")->isEnabled());
    EXPECT_FALSE(button(*pager, "NextItem")->isEnabled());
    EXPECT_EQ(pager->findChild<QLabel *>(QStringLiteral("ItemPlace"))->text(), QStringLiteral("Предложение 1 из 1"));
    // The only item is both first and last, so neither move may leave it.
    pager->next();
    pager->previous();
    EXPECT_EQ(pager->current(), 0);
}

TEST(ItemPager, AnExerciseWithoutItemsHasNoCurrentOne)
{
    QWidget window;
    // Declared after its parent, so it is destroyed first and takes itself off the parent's list
    // of children; the window does not delete it again.
    ItemPager pager(0, QStringLiteral("Вопрос %1 из %2"), &window);
    QSignalSpy changed(&pager, &ItemPager::currentChanged);
    // Even 0 lies past the end when there are no items, so the move is refused without a signal.
    pager.setCurrent(0);
    pager.next();
    EXPECT_EQ(pager.current(), -1);
    EXPECT_EQ(changed.count(), 0);
}

} // namespace
