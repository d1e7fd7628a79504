// The exercise window's own drawing in place of style sheets: a dressed list's scroll bar
// still scrolls by a click on its groove and by its handle, and a button asks for room
// for its whole text and pictogram.

#include "ExerciseStyle.h"

#include <QListWidget>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QRect handleOf(QScrollBar *bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
}

} // namespace

TEST(ExerciseLook, ADressedListScrollsByItsGrooveAndItsHandle)
{
    QListWidget list;
    list.resize(300, 200);
    for (int i = 0; i < 100; ++i)
        list.addItem(QStringLiteral("Фраза %1").arg(i + 1));
    exerciseStyle::dressList(&list);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QScrollBar *bar = list.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    ASSERT_EQ(bar->value(), 0);

    const QRect handle = handleOf(bar);
    EXPECT_TRUE(bar->rect().contains(handle)) << "the handle lies outside its bar";
    EXPECT_GE(handle.height(), 28) << "the handle is too short to take";
    EXPECT_LT(handle.height(), bar->height() / 2) << "a long list shows a short handle";

    // A click on the groove below the handle turns one page.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 5));
    EXPECT_EQ(bar->value(), bar->pageStep());

    // The handle dragged to the bar's end shows the list's end.
    const QPoint grip = handleOf(bar).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QMouseEvent move(QEvent::MouseMove, QPointF(grip.x(), bar->height() + 50),
                     bar->mapToGlobal(QPointF(grip.x(), bar->height() + 50)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(grip.x(), bar->height() + 50));
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(handleOf(bar).bottom(), bar->rect().adjusted(2, 2, -2, -2).bottom());
}

TEST(ExerciseLook, AButtonAsksForRoomForItsWholeTextAndPictogram)
{
    QWidget panel;
    for (const QString &text : {QStringLiteral("Далее"), QStringLiteral("Послушать фразу ещё раз"), QString()}) {
        SCOPED_TRACE(text.toStdString());
        ExerciseButton *button = exerciseStyle::makePanelButton(text, QString(), &panel);
        button->setIcon(QIcon(QPixmap(20, 20)));
        button->setIconSize(QSize(20, 20));
        const QSize wanted = button->sizeHint();
        const int textWidth = button->fontMetrics().horizontalAdvance(text);
        EXPECT_GE(wanted.width(), textWidth + 20 + 2 * 12) << "the text would be cut";
        EXPECT_GE(wanted.height(), std::max(button->fontMetrics().height(), 20));
        EXPECT_EQ(button->minimumSizeHint(), wanted);
    }
}
