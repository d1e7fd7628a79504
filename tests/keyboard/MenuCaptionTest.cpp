// A menu entry's caption that is longer than its two lines: the second line ends with "…"
// before the mark picture, and the entry shows the whole caption as its tooltip.

#include "BtnImgItList.h"
#include "MenuItemLayout.h"


#include <gtest/gtest.h>

namespace {

// Every character, the blank included, is 10 pixels wide, so the widths are plain to see.
int tenPerCharacter(const QString &text)
{
    return static_cast<int>(text.size()) * 10;
}

TEST(MenuCaption, TheSecondLineEndsWithAnEllipsisWhereItWouldRunUnderTheMark)
{
    struct Case {
        const char *what;
        QString caption;
        QString firstLine;
        QString secondLine;
        bool cut;
    };
    // 320 pixels: a 40-pixel title and a 60-pixel mark leave 220, 22 characters, for the text.
    const Case cases[] = {
        {"one line", "Short title", "Short title", "", false},
        {"two lines that fit", "Reading aloud the text My Family", "Reading aloud the ", "text My Family", false},
        {"a second line just narrower than the room", "Reading aloud the text about my family!",
         "Reading aloud the ", "text about my family!", false},
        {"a second line too long", "Reading aloud the text about my family and friends",
         "Reading aloud the ", QStringLiteral("text about my family\u2026"), true},
        {"a first word too long for the line", "Abcdefghijklmnopqrstuvwxyz", "",
         QStringLiteral("Abcdefghijklmnopqrst\u2026"), true},
    };
    for (const Case &c : cases) {
        const MenuItemLayout layout =
            menuItemLayout({320, 40}, {40, 40}, {60, 30}, QString(), c.caption, 8, tenPerCharacter);
        EXPECT_EQ(layout.caption.first, c.firstLine) << c.what;
        EXPECT_EQ(layout.shownRest, c.secondLine) << c.what;
        EXPECT_EQ(layout.cut, c.cut) << c.what;
        EXPECT_LT(tenPerCharacter(layout.shownRest), 220) << c.what;
    }
}

TEST(MenuCaption, ACutCaptionIsTheEntrysTooltip)
{
    TBtnImgItListQX entry(nullptr);
    entry.resize(200, 40); // two lines of about 30 letters
    const QString longTitle =
        QStringLiteral("Проверка: составьте из слов вопросы к ответам о семье, школе, друзьях и каникулах");
    const QString shortTitle = QStringLiteral("Словарь урока");
    for (const QString &title : {longTitle, shortTitle}) {
        entry.setCaption(title);
        entry.grab(); // the entry is laid out as it is painted
        EXPECT_EQ(entry.toolTip(), title == longTitle ? longTitle : QString()) << title.toStdString();
    }
}

} // namespace
