/*
 * Compares the main window's widgets with the layout constants, checks that those constants fit
 * together, and watches where the picture goes when the window grows. The constants get a test of
 * their own without a window, because comparing widgets with them cannot show that two places
 * overlap or leave the background.
 */
#include "ShellFixture.h"

#include "BtnImgTransD1QX.h"
#include "MainWindowLayout.h"

#include <QLabel>
#include <QScrollArea>

namespace {

namespace Layout = MainWindowLayout;

TEST_F(ShellTest, EveryComponentSitsAtItsPlaceWithItsHint)
{
    const FormMainParts main = form();
    struct Case {
        const char *name;
        QWidget *widget;
        QRect geometry;
        QString hint;
    };
    const Case cases[] = {
        {"LabelMain", main.LabelMain, Layout::LabelMain, QStringLiteral("Текущий раздел")},
        {"LabelRes", main.LabelRes, Layout::LabelRes, QStringLiteral("Информация о выполнении упражнения")},
        {"ScrollBoxLeft", main.ScrollBoxLeft, Layout::ScrollBoxLeft, QString()},
        {"ScrollBoxRight", main.ScrollBoxRight, Layout::ScrollBoxRight, QString()},
        {"BtnImgUser", main.BtnImgUser, Layout::BtnImgUser, QString()},
        {"BtnImgExit", main.BtnImgExit, Layout::BtnImgExit, QString()},
        {"Image1", main.Image1, QRect(QPoint(0, 0), Layout::Stage), QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.widget->geometry(), c.geometry) << c.name;
        // An empty hint means that the row makes no claim about the tooltip, not that there is
        // none. The buttons' hints are read through hint() further down.
        if (!c.hint.isEmpty()) {
            EXPECT_EQ(c.widget->toolTip(), c.hint) << c.name;
        }
    }
    // Only the corner is compared for this label, so its size may differ from the rectangle in the
    // layout.
    EXPECT_EQ(main.LabelNameUser->pos(), Layout::LabelNameUser.topLeft());
    EXPECT_EQ(main.LabelNameUser->toolTip(), QStringLiteral("Текущий пользователь"));
    EXPECT_EQ(main.BtnImgUser->hint(), QStringLiteral("Выбор пользователя,\r\nнастройки."));
    EXPECT_EQ(main.BtnImgExit->hint(), QStringLiteral("выход"));
    for (QLabel *label : {main.LabelNameUser, main.LabelMain, main.LabelRes}) {
        EXPECT_EQ(label->font().pixelSize(), Layout::LabelFontPixels);
        EXPECT_EQ(label->font().family(), QStringLiteral("Liberation Sans"));
    }
    EXPECT_TRUE(main.window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(main.window.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(main.window.objectName(), QStringLiteral("FormMainMirvellEng1"));
    EXPECT_EQ(main.window.windowTitle(), QStringLiteral("MIRVELL English"));
}

// Everything lies on the background picture, the buttons in its bottom bar beside the
// info line, and the menu's entries fill a list box's width from its top without gaps.
TEST(MainWindowLayout, EveryPartLiesOnTheBackgroundAndTheEntriesStackWithoutGaps)
{
    const QRect stage(QPoint(0, 0), Layout::Stage);
    for (const QRect &place : {Layout::LabelNameUser, Layout::LabelMain, Layout::LabelRes, Layout::ScrollBoxLeft,
                               Layout::ScrollBoxRight, Layout::BtnImgUser, Layout::BtnImgExit})
        EXPECT_TRUE(stage.contains(place)) << place.x() << "," << place.y();
    for (const QRect &button : {Layout::BtnImgUser, Layout::BtnImgExit}) {
        // QRect's right() and bottom() are the last pixels inside the rectangle, so a strictly
        // greater start is enough to rule out an overlap.
        EXPECT_GT(button.left(), Layout::LabelRes.right());
        EXPECT_GT(button.top(), Layout::ScrollBoxLeft.bottom());
    }
    // Positions count from 1, and the first entry starts five pixels below the top.
    EXPECT_EQ(Layout::entryBounds(1).top(), 5);
    for (std::int32_t position = 1; position < 12; ++position) {
        // bottom() still belongs to the entry, so the next one has to start exactly one pixel
        // further down: less would overlap, more would leave a gap.
        EXPECT_EQ(Layout::entryBounds(position + 1).top(), Layout::entryBounds(position).bottom() + 1) << position;
        EXPECT_EQ(Layout::entryBounds(position).size(), Layout::EntrySize) << position;
    }
    // Eleven entries fit a list box; a twelfth needs its scroll bar.
    EXPECT_LE(Layout::entryBounds(11).bottom(), Layout::ScrollBoxRight.height());
    EXPECT_GT(Layout::entryBounds(12).bottom(), Layout::ScrollBoxRight.height());
}

TEST_F(ShellTest, OnALargerScreenTheLayoutSitsInTheMiddle)
{
    const FormMainParts main = form();
    // The form comes up maximized, as the first test checks; it has to be in the normal state for
    // the sizes set below to apply.
    main.window.setWindowState(Qt::WindowNoState);
    main.window.show();
    main.window.resize(1024, 768);
    // Half of what is left over on each side: (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84.
    EXPECT_EQ(main.Image1->mapTo(&main.window, QPoint(0, 0)), QPoint(112, 84));
    main.window.resize(800, 600);
    // At the size of the stage itself nothing is left over, and the offset from the larger size
    // must be gone.
    EXPECT_EQ(main.Image1->mapTo(&main.window, QPoint(0, 0)), QPoint(0, 0));
}

TEST_F(ShellTest, ACarriageReturnInTheInfoLineStartsASecondLine)
{
    const FormMainParts main = form();
    main.window.show();
    main.LabelRes->setText(QStringLiteral("Первая строка\nвторая строка"));
    const QFontMetrics metrics(main.LabelRes->font());
    // The check is about room: two lines in the label's own font may not be higher than the label,
    // or the second would be cut off.
    EXPECT_LE(2 * metrics.lineSpacing(), main.LabelRes->height());
}

} // namespace
