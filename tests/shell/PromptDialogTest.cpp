/*
 * Opens the prompt dialog in its two forms, answers it from inside and checks the result, the look
 * and the text. ShowDlgOk and ShowDlgOkCancel return only when the dialog is answered, so the
 * answer has to be scheduled before the call. All prompts of a test share one dialog, which is why
 * its state is checked again on every showing.
 */
#include "ShellFixture.h"

#include "BtnImgTransD1QX.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <cstdlib>

namespace {

namespace DialogLayout = PromptDialogLayout;

// Taken while the dialog is up. Once it is answered it is hidden, and isVisible() would then be
// false for Cancel in either form.
struct Shown {
    bool cancelVisible = false;
    int okLeft = 0;
    QString text;
};

// Shows a prompt and answers it with `answer` once it is up.
int prompt(int (*show)(const QString &), const QString &text, Shown &shown,
           const std::function<void(const PromptDialogParts &)> &answer)
{
    // The timer cannot fire here; it waits for the event loop that the dialog runs while it is
    // open. Capturing by reference is fine, as show does not return before the answer.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TDlgOkCancel *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const PromptDialogParts parts(*dialog);
        shown = {parts.btCancel->isVisible(), parts.btOk->x(), parts.LabelText->text()};
        answer(parts);
    });
    return show(text);
}

void clickOk(const PromptDialogParts &dialog)
{
    // The middle of a button of 34 by 28 pixels, the size that the layout test below holds fixed.
    QTest::mouseClick(dialog.btOk, Qt::LeftButton, {}, QPoint(17, 14));
}
void clickCancel(const PromptDialogParts &dialog)
{
    QTest::mouseClick(dialog.btCancel, Qt::LeftButton, {}, QPoint(17, 14));
}
// The window's own close command: Qt turns it into a close event for the window.
void closeBySystem(const PromptDialogParts &dialog)
{
    dialog.window.close();
}

TEST_F(ShellTest, ThePromptSetsItsFormEveryTime)
{
    const int beside = DialogLayout::OkBesideCancel.x();
    const int alone = DialogLayout::OkAlone.x();
    struct Case {
        int (*show)(const QString &);
        std::function<void(const PromptDialogParts &)> answer;
        bool cancelVisible;
        int okLeft;
        int result;
    };
    // The two forms alternate, so each showing has to undo what the one before left: Cancel's
    // visibility and the place of OK. Closing the window counts as Cancel, even where only OK is
    // offered.
    const Case cases[] = {
        {ShowDlgOkCancel, clickCancel, true, beside, PromptCancel}, {ShowDlgOk, clickOk, false, alone, PromptOk},
        {ShowDlgOkCancel, clickOk, true, beside, PromptOk},         {ShowDlgOk, closeBySystem, false, alone, PromptCancel},
        {ShowDlgOkCancel, closeBySystem, true, beside, PromptCancel},
    };
    int row = 0;
    for (const Case &c : cases) {
        Shown shown;
        EXPECT_EQ(prompt(c.show, QStringLiteral("Вопрос"), shown, c.answer), c.result) << row;
        EXPECT_EQ(shown.cancelVisible, c.cancelVisible) << row;
        EXPECT_EQ(shown.okLeft, c.okLeft) << row;
        EXPECT_FALSE(dialog().window.isVisible()) << row;
        ++row;
    }
    // The answers are the course's: 1 for OK, 2 for Cancel.
    EXPECT_EQ(PromptOk, 1);
    EXPECT_EQ(PromptCancel, 2);
}

// OK and Cancel touch each other; together they have the centre OK alone has, in the
// middle of the dialog (to the pixel that an odd width leaves over).
TEST(PromptDialogLayout, TheButtonsAreCentredTogetherOrAlone)
{
    // right() is the last pixel inside, hence the + 1 before halving the span from OK's left edge
    // to Cancel's right.
    const int together = (DialogLayout::OkBesideCancel.left() + DialogLayout::Cancel.right() + 1) / 2;
    EXPECT_EQ(DialogLayout::OkBesideCancel.right() + 1, DialogLayout::Cancel.left());
    EXPECT_EQ((DialogLayout::OkAlone.left() + DialogLayout::OkAlone.right() + 1) / 2, together);
    // Both sides are doubled to stay in whole numbers, so a difference of 2 here is one pixel in
    // the dialog.
    EXPECT_LE(std::abs(2 * together - DialogLayout::Size.width()), 2);
    for (const QRect &button : {DialogLayout::OkBesideCancel, DialogLayout::OkAlone, DialogLayout::Cancel}) {
        EXPECT_EQ(button.size(), QSize(34, 28));
        EXPECT_GT(button.top(), DialogLayout::LabelText.bottom());
    }
}

TEST_F(ShellTest, ThePromptTextBreaksOnlyAtCarriageReturns)
{
    Shown shown;
    prompt(ShowDlgOk, QStringLiteral("Этот раздел станет доступным \rтолько после выполнения \rпредыдущего."), shown,
           clickOk);
    // The two carriage returns reach the label as line feeds, which give three lines. With word
    // wrap off, no others can appear.
    EXPECT_EQ(shown.text.split(u'\n').size(), 3);
    EXPECT_FALSE(dialog().LabelText->wordWrap());
    EXPECT_EQ(dialog().LabelText->geometry(), DialogLayout::LabelText);
    EXPECT_EQ(dialog().LabelText->font().pixelSize(), DialogLayout::LabelFontPixels);
    EXPECT_EQ(dialog().window.size(), DialogLayout::Size);
    EXPECT_TRUE(dialog().window.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(ShellTest, ThePromptsGoToTheProgramsDialogWhileItLives)
{
    EXPECT_EQ(promptDialog(), &dialog().window);
    // Destroys the dialog. The pointer used for prompts must be cleared with it, or the next
    // prompt would go to a dead window.
    m_dialog.reset();
    EXPECT_EQ(promptDialog(), nullptr);
}

} // namespace
