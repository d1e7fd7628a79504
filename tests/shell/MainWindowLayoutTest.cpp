#include "ShellFixture.h"

#include "BtnImgTransD1QX.h"
#include "F_MainMirvellEng.h"

#include <QLabel>
#include <QScrollArea>

namespace {

TEST_F(ShellTest, EveryComponentSitsAtItsPlaceWithItsHint)
{
    TFormMain &main = form();
    struct Case {
        const char *name;
        QWidget *widget;
        QRect geometry;
        QString hint;
    };
    const Case cases[] = {
        {"LabelMain", main.LabelMain, {245, 12, 501, 16}, QStringLiteral("Текущий раздел")},
        {"LabelRes", main.LabelRes, {35, 550, 526, 36}, QStringLiteral("Информация о выполнении упражнения")},
        {"ScrollBoxLeft", main.ScrollBoxLeft, {25, 55, 361, 461}, QString()},
        {"ScrollBoxRight", main.ScrollBoxRight, {415, 55, 361, 461}, QString()},
        {"BtnImgUser", main.BtnImgUser, {720, 553, 34, 28}, QString()},
        {"BtnImgExit", main.BtnImgExit, {755, 553, 34, 28}, QString()},
        {"Image1", main.Image1, {0, 0, 800, 600}, QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.widget->geometry(), c.geometry) << c.name;
        if (!c.hint.isEmpty()) {
            EXPECT_EQ(c.widget->toolTip(), c.hint) << c.name;
        }
    }
    EXPECT_EQ(main.LabelNameUser->pos(), QPoint(30, 12));
    EXPECT_EQ(main.LabelNameUser->toolTip(), QStringLiteral("Текущий пользователь"));
    EXPECT_EQ(main.BtnImgUser->hint(), QStringLiteral("Выбор пользователя,\r\nнастройки."));
    EXPECT_EQ(main.BtnImgExit->hint(), QStringLiteral("выход"));
    for (QLabel *label : {main.LabelNameUser, main.LabelMain, main.LabelRes}) {
        EXPECT_EQ(label->font().pixelSize(), 13);
        EXPECT_EQ(label->font().family(), QStringLiteral("Liberation Sans"));
    }
    EXPECT_TRUE(main.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(main.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("FormMainMirvellEng1"));
}

TEST_F(ShellTest, OnALargerScreenTheLayoutSitsInTheMiddle)
{
    TFormMain &main = form();
    main.setWindowState(Qt::WindowNoState);
    main.show();
    main.resize(1024, 768);
    EXPECT_EQ(main.Image1->mapTo(&main, QPoint(0, 0)), QPoint(112, 84));
    main.resize(800, 600);
    EXPECT_EQ(main.Image1->mapTo(&main, QPoint(0, 0)), QPoint(0, 0));
}

TEST_F(ShellTest, ACarriageReturnInTheInfoLineStartsASecondLine)
{
    TFormMain &main = form();
    main.show();
    main.LabelRes->setText(QStringLiteral("Первая строка\nвторая строка"));
    const QFontMetrics metrics(main.LabelRes->font());
    EXPECT_LE(2 * metrics.lineSpacing(), main.LabelRes->height());
}

} // namespace
