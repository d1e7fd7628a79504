// The prompt dialog worked by keys alone on a real X display without a window manager:
// ← → and Tab choose the button, the chosen one shows its hover picture, Enter presses it,
// Alt+F4 closes the prompt as Cancel, and a pupil without a mouse can give up the disk
// request and get back to the lists. The prompts come at a pupil's pace, each once the
// menu has the keys again.

#include "ShellFixture.h"
#include "XDisplay.h"

#include "BtnImgItList.h"
#include "BtnImgTransD1QX.h"
#include "Dlg_OkCancel.h"
#include "F_MainMirvellEng.h"
#include "Pause.h"
#include "ScopedBackend.h"
#include "Sound.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

using namespace std::chrono_literals;
using xdisplay::waitUntil;

const QString BetterMarkQuestion =
    QStringLiteral("Ранее Вы получили за это упражнение\rболее высокую оценку.\rОставить прежнюю оценку?");
// Written without line breaks, because the disk request test strips them from the label before
// comparing.
const QString DiskRequest = QStringLiteral("Вставьте MIRVELL English диск 2");
const QString LockedNotice = QStringLiteral("Это упражнение станет доступным \rтолько после выполнения \rпредыдущего.");

// Each prompt goes through the same cycle: whenShown stores the steps, the test then opens the
// prompt, which blocks while the steps run inside it, and menuBack waits for the menu before the
// next one. Sounds and pauses do nothing here.
class PromptKeys : public ShellTest {
public:
    PromptKeys()
        : m_sounds(platform::soundBackend(), [](const QString &) {}),
          m_pauses(platform::pauseBackend(), [](std::chrono::milliseconds) {})
    {
    }

    // One section of two exercises on disk 1; the menu shown and holding the keyboard.
    void start()
    {
        fakes.addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Упражнение 1"), 6),
                                                      FakeModules::exercise(QStringLiteral("Упражнение 2"), 6)});
        chooseUser(QStringLiteral("P"), QStringLiteral("Петя"));
        form().window.show();
        ASSERT_TRUE(waitUntil([&] { return menuHasTheKeys(); })) << "the menu never took the keyboard";
        xdisplay::settle();
    }

    bool menuHasTheKeys()
    {
        // The test for an empty list comes before front(), which needs at least one entry. Only
        // the first section's entry counts, so focus on an exercise is not enough.
        return form().window.isActiveWindow() && !form().ItemsMain.empty()
               && QApplication::focusWidget() == form().ItemsMain.front();
    }

    // The prompt once shown and active; the steps then run inside its modal loop.
    void whenShown(std::function<void(const PromptDialogParts &)> steps)
    {
        // The steps are moved into the callback because they run after whenShown has returned.
        // Whatever they capture by reference must therefore live until the prompt is closed.
        xdisplay::onNextShow(&dialog().window, [this, steps = std::move(steps)] {
            const PromptDialogParts prompt = dialog();
            if (!waitUntil([&] { return prompt.window.isActiveWindow(); })) {
                ADD_FAILURE() << "the prompt never got the keyboard; active: "
                              << (QApplication::activeWindow() ? std::string(QApplication::activeWindow()->metaObject()->className())
                                                                : std::string("none"))
                              << ", text: " << prompt.LabelText->text().toStdString();
                // Without this the modal loop would go on waiting for an answer and the test would
                // never report the failure.
                prompt.window.done(PromptCancel);
                return;
            }
            steps(prompt);
        });
    }

    // At a pupil's pace: the menu has the keys again before the next prompt.
    void menuBack()
    {
        ASSERT_TRUE(waitUntil([&] { return menuHasTheKeys(); })) << "the menu did not get the keys back";
        xdisplay::settle();
        QTest::qWait(100);
    }

    static bool showsHover(const TBtnImgTransD1QX *button)
    {
        // If both pictures were equal, the current one would match the hover picture in either
        // state, so equal pictures count as not showing hover.
        return button->bitmapCurrent() == button->bitmapOver() && button->bitmapOver() != button->bitmap();
    }

private:
    platform::ScopedBackend<std::function<void(const QString &)>> m_sounds;
    platform::ScopedBackend<std::function<void(std::chrono::milliseconds)>> m_pauses;
};

// Runs every key sequence against a fresh prompt and compares the returned answer, with the menu
// getting the keyboard back in between.
TEST_F(PromptKeys, TheKeysChooseAndPressTheButtons)
{
    struct Case {
        const char *what;
        PromptForm form;
        QString text;
        QStringList keys;
        int answer;
    };
    // OK is chosen at the start, so one step to the right or one Tab in either direction reaches
    // Cancel, and a second Tab wraps back to OK. A notice has only OK, so the same keys leave the
    // choice there, yet Alt+F4 still answers PromptCancel.
    const Case cases[] = {
        {"Enter alone", PromptForm::OkCancel, BetterMarkQuestion, {"Return"}, PromptOk},
        {"→ and Enter", PromptForm::OkCancel, BetterMarkQuestion, {"Right", "Return"}, PromptCancel},
        {"→ ← and Enter", PromptForm::OkCancel, BetterMarkQuestion, {"Right", "Left", "Return"}, PromptOk},
        {"Tab and Enter", PromptForm::OkCancel, BetterMarkQuestion, {"Tab", "Return"}, PromptCancel},
        {"Tab Tab and Enter", PromptForm::OkCancel, BetterMarkQuestion, {"Tab", "Tab", "Return"}, PromptOk},
        {"Shift+Tab and Enter", PromptForm::OkCancel, BetterMarkQuestion, {"shift+Tab", "Return"}, PromptCancel},
        {"Alt+F4", PromptForm::OkCancel, BetterMarkQuestion, {"alt+F4"}, PromptCancel},
        {"Alt+F4 at the disk request", PromptForm::OkCancel, DiskRequest, {"alt+F4"}, PromptCancel},
        {"→ and Enter at a notice", PromptForm::OkOnly, LockedNotice, {"Right", "Return"}, PromptOk},
        {"Tab and Enter at a notice", PromptForm::OkOnly, LockedNotice, {"Tab", "Return"}, PromptOk},
        {"Alt+F4 at a notice", PromptForm::OkOnly, LockedNotice, {"alt+F4"}, PromptCancel},
    };
    ASSERT_NO_FATAL_FAILURE(start());
    for (const Case &c : cases) {
        whenShown([&](const PromptDialogParts &prompt) {
            for (const QString &key : c.keys) {
                xdisplay::pressKey(key);
                // Each key is given time to take effect before the next, so that Return presses
                // the button the earlier keys chose.
                xdisplay::settle();
            }
            if (!waitUntil([&] { return !prompt.window.isVisible(); }, 2s)) {
                ADD_FAILURE() << c.what << ": the keys did not answer the prompt";
                // The prompt is closed with the answer that was not expected, so the comparison
                // after showPrompt fails for this case and the loop can go on to the next one.
                prompt.window.done(c.answer == PromptOk ? PromptCancel : PromptOk); // fails below
            }
        });
        EXPECT_EQ(showPrompt(c.form, c.text), c.answer) << c.what;
        ASSERT_NO_FATAL_FAILURE(menuBack()) << c.what;
    }
}

TEST_F(PromptKeys, TheChosenButtonShowsItsHoverPictureAndEscapeDoesNothing)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // Pictures of their own, whatever the course's artwork has.
    for (TBtnImgTransD1QX *button : {dialog().btOk, dialog().btCancel}) {
        // showsHover needs two different pictures, so each button gets a blue normal one and a
        // yellow hover one before the prompt is opened.
        QImage normal(34, 28, QImage::Format_RGB32);
        normal.fill(Qt::blue);
        QImage over = normal;
        over.fill(Qt::yellow);
        button->setBitmap(normal);
        button->setBitmapOver(over);
    }
    whenShown([&](const PromptDialogParts &prompt) {
        EXPECT_TRUE(showsHover(prompt.btOk)) << "OK is chosen when the prompt opens";
        EXPECT_FALSE(showsHover(prompt.btCancel));
        xdisplay::pressKey(QStringLiteral("Right"));
        EXPECT_TRUE(waitUntil([&] { return showsHover(prompt.btCancel); }));
        EXPECT_FALSE(showsHover(prompt.btOk));
        xdisplay::pressKey(QStringLiteral("Escape"));
        xdisplay::settle();
        // An ignored key leaves nothing to wait for, so the prompt gets another 100 ms in which a
        // wrong reaction would show.
        QTest::qWait(100);
        EXPECT_TRUE(prompt.window.isVisible()) << "Escape answered the prompt";
        xdisplay::pressKey(QStringLiteral("Left"));
        EXPECT_TRUE(waitUntil([&] { return showsHover(prompt.btOk); }));
        xdisplay::pressKey(QStringLiteral("Return"));
    });
    EXPECT_EQ(ShowDlgOkCancel(BetterMarkQuestion), PromptOk);
    ASSERT_NO_FATAL_FAILURE(menuBack());

    // The next prompt starts on OK again, whatever the last one ended on.
    whenShown([](const PromptDialogParts &prompt) {
        // This prompt is left with Cancel chosen, so the next one can start on OK only if the
        // choice is reset.
        xdisplay::pressKey(QStringLiteral("Right"));
        xdisplay::pressKey(QStringLiteral("Return"));
        waitUntil([&] { return !prompt.window.isVisible(); }, 2s);
    });
    EXPECT_EQ(ShowDlgOkCancel(BetterMarkQuestion), PromptCancel);
    ASSERT_NO_FATAL_FAILURE(menuBack());
    whenShown([](const PromptDialogParts &prompt) {
        EXPECT_TRUE(showsHover(prompt.btOk));
        EXPECT_FALSE(showsHover(prompt.btCancel));
        xdisplay::pressKey(QStringLiteral("Return"));
    });
    EXPECT_EQ(ShowDlgOkCancel(BetterMarkQuestion), PromptOk);
}

TEST_F(PromptKeys, APupilWithoutAMouseLeavesTheDiskRequestAndGetsTheListsBack)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // The exercise is moved to disk 2, so clicking it brings up the request instead of running it.
    fakes.sections[0].exercises[0].NumDisk = 2;
    fakes.defaultDiskAnswer = ""; // the disk is never found
    int requests = 0;
    // Enter first, without the disk: the request comes again, and has the keyboard again.
    std::function<void(const PromptDialogParts &)> answer = [&](const PromptDialogParts &prompt) {
        ++requests;
        EXPECT_EQ(prompt.LabelText->text().remove(u'\r').remove(u'\n'), DiskRequest);
        if (requests == 1) {
            // Set up again before Return is pressed, since that key answers this request and the
            // next one may follow at once.
            whenShown(answer);
            xdisplay::pressKey(QStringLiteral("Return"));
            return;
        }
        // The second time Right moves the choice to Cancel and Return presses it, which ends the
        // requests.
        xdisplay::pressKey(QStringLiteral("Right"));
        xdisplay::pressKey(QStringLiteral("Return"));
    };
    whenShown(answer);
    xdisplay::clickOn(form().ItemsSec.front());
    // Both conditions matter: two requests show that Enter without the disk asked again, and the
    // focus on the exercise shows that Cancel led back to the lists.
    ASSERT_TRUE(waitUntil([&] {
        return requests == 2 && !dialog().window.isVisible() && form().window.isActiveWindow()
               && QApplication::focusWidget() == form().ItemsSec.front();
    })) << "the pupil is not back at the lists after " << requests << " requests";
    EXPECT_TRUE(fakes.callsTo("Drill06Show").empty()) << "the exercise ran without its disk";
}

} // namespace
