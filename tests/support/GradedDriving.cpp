/*
 * Answers graded exercises through key events, finding widgets by object name and reading their
 * present texts, so that shuffled options and words do not matter. The word helpers turn a word
 * into a tile index and the index into arrow presses, and expect the focus to be on the tiles
 * already. Checking comes last, as it disables its button. A failed ASSERT leaves just the helper,
 * not the calling test.
 */
#include "GradedDriving.h"

#include "ExerciseDriver.h"
#include "WordTiles.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

QString labelText(QWidget *window, const char *name)
{
    auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
    EXPECT_NE(label, nullptr) << name;
    return label ? label->text() : QString();
}

void typeText(QWidget *window, const QString &text)
{
    for (QChar c : text) {
        // Looked up again for each letter, because a key may move the focus; without a focus
        // widget the window itself gets the key.
        QWidget *target = window->focusWidget() ? window->focusWidget() : window;
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, static_cast<char>(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

void typeAndEnter(QWidget *window, const QString &typed)
{
    typeText(window, typed);
    pressKey(window, Qt::Key_Return);
}

QString optionText(const QAbstractButton *option)
{
    // Cuts at the first separator and keeps the later ones: "2. Mr. Fox" gives "Mr. Fox".
    return option->text().section(QStringLiteral(". "), 1);
}

void markOptionsByKeys(QDialog *window, const QStringList &texts)
{
    for (int number = 1; number <= 6; ++number) {
        auto *option = window->findChild<QAbstractButton *>(QStringLiteral("Option%1").arg(number));
        // Questions may have fewer than six options, so absent and hidden ones are skipped. A text
        // that matches no option is not reported here.
        if (option && option->isVisible() && texts.contains(optionText(option)))
            pressKey(window, Qt::Key_0 + number);
    }
}

// Where a word lies among the tiles, from `from` on: a tile shows the first word of a
// sentence without its capital, as the pupil finds it.
int tileOf(const QStringList &tiles, const QString &word, int from = 0)
{
    for (int i = from; i < tiles.size(); ++i) {
        if (tiles[i].compare(word, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void takeWordsByKeys(QDialog *window, const QStringList &words)
{
    auto *pool = window->findChild<WordTiles *>(QStringLiteral("WordPool"));
    ASSERT_NE(pool, nullptr);
    for (const QString &word : words) {
        ASSERT_EQ(focusName(window), QStringLiteral("WordPool"));
        // The words are read anew each round, since taking one changes the positions of the rest.
        // Index 2 becomes Home, Right, Right, Space.
        const int at = tileOf(pool->words(), word);
        ASSERT_GE(at, 0) << qPrintable(word);
        pressKey(window, Qt::Key_Home);
        for (int i = 0; i < at; ++i)
            pressKey(window, Qt::Key_Right);
        pressKey(window, Qt::Key_Space);
    }
}

void arrangeWordsByKeys(QDialog *window, const QStringList &order)
{
    auto *tiles = window->findChild<WordTiles *>(QStringLiteral("SentenceWords"));
    ASSERT_NE(tiles, nullptr);
    ASSERT_EQ(focusName(window), QStringLiteral("SentenceWords"));
    for (int place = 0; place < order.size(); ++place) {
        // The search starts at the current place, so a repeated word cannot pick up a tile already
        // set. For "to the sea" from "sea the to", "to" is found at 2 and moved left twice, giving
        // "to sea the"; then "the" moves left once.
        const int at = tileOf(tiles->words(), order[place], place);
        ASSERT_GE(at, place) << qPrintable(order[place]);
        pressKey(window, Qt::Key_Home);
        for (int i = 0; i < at; ++i)
            pressKey(window, Qt::Key_Right);
        pressKey(window, Qt::Key_Space);
        EXPECT_TRUE(tiles->isHoldingTile());
        for (int i = place; i < at; ++i)
            pressKey(window, Qt::Key_Left);
        pressKey(window, Qt::Key_Space);
    }
    EXPECT_EQ(tiles->words().join(u' ').toLower(), order.join(u' ').toLower());
}

QString checkByKeys(QDialog *window)
{
    auto *check = window->findChild<QPushButton *>(QStringLiteral("ExerciseCheck"));
    EXPECT_TRUE(check && check->isEnabled());
    EXPECT_TRUE(tabTo(window, QStringLiteral("ExerciseCheck")));
    pressKey(window, Qt::Key_Return);
    EXPECT_TRUE(check && !check->isEnabled()) << "checked once only";
    return labelText(window, "CheckVerdict");
}

int verdictPercentage(const QString &verdict)
{
    // The dash before the digits keeps the counts out: "Верно 3 из 4 — 75%" gives 75, not 3 or 4.
    static const QRegularExpression percentage(QStringLiteral("— (\\d+)%"));
    const auto match = percentage.match(verdict);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}
