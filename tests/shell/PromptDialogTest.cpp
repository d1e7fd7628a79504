#include "ShellFixture.h"

#include "BtnImgTransD1QX.h"
#include "Dlg_OkCancel.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

struct Shown {
    bool cancelVisible = false;
    int okLeft = 0;
    QString text;
};

// Shows a prompt and answers it with `answer` once it is up.
int prompt(int (*show)(const QString &), const QString &text, Shown &shown,
           const std::function<void(TDlgOkCancel *)> &answer)
{
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TDlgOkCancel *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = {dialog->btCancel->isVisible(), dialog->btOk->x(), dialog->LabelText->text()};
        answer(dialog);
    });
    return show(text);
}

void clickOk(TDlgOkCancel *dialog)
{
    QTest::mouseClick(dialog->btOk, Qt::LeftButton, {}, QPoint(17, 14));
}
void clickCancel(TDlgOkCancel *dialog)
{
    QTest::mouseClick(dialog->btCancel, Qt::LeftButton, {}, QPoint(17, 14));
}
// The window's own close command: Qt turns it into a close event for the window.
void closeBySystem(TDlgOkCancel *dialog)
{
    dialog->close();
}

TEST_F(ShellTest, ThePromptSetsItsFormEveryTime)
{
    struct Case {
        int (*show)(const QString &);
        std::function<void(TDlgOkCancel *)> answer;
        bool cancelVisible;
        int okLeft;
        int result;
    };
    const Case cases[] = {
        {ShowDlgOkCancel, clickCancel, true, 122, 2}, {ShowDlgOk, clickOk, false, 139, 1},
        {ShowDlgOkCancel, clickOk, true, 122, 1},     {ShowDlgOk, closeBySystem, false, 139, 2},
        {ShowDlgOkCancel, closeBySystem, true, 122, 2},
    };
    int row = 0;
    for (const Case &c : cases) {
        Shown shown;
        EXPECT_EQ(prompt(c.show, QStringLiteral("Вопрос"), shown, c.answer), c.result) << row;
        EXPECT_EQ(shown.cancelVisible, c.cancelVisible) << row;
        EXPECT_EQ(shown.okLeft, c.okLeft) << row;
        EXPECT_FALSE(DlgOkCancel->isVisible()) << row;
        ++row;
    }
}

TEST_F(ShellTest, ThePromptTextBreaksOnlyAtCarriageReturns)
{
    Shown shown;
    prompt(ShowDlgOk, QStringLiteral("Этот раздел станет доступным \rтолько после выполнения \rпредыдущего."), shown,
           clickOk);
    EXPECT_EQ(shown.text.split(u'\n').size(), 3);
    EXPECT_FALSE(DlgOkCancel->LabelText->wordWrap());
    EXPECT_EQ(DlgOkCancel->LabelText->geometry(), QRect(10, 10, 291, 66));
    EXPECT_EQ(DlgOkCancel->size(), QSize(310, 130));
    EXPECT_TRUE(DlgOkCancel->windowFlags().testFlag(Qt::FramelessWindowHint));
}

} // namespace
