// The course menu's keys for its two picture buttons on a real X display without a window
// manager: Escape, Alt+F4 and the window manager's close command ask «Выйти из курса?» and
// end the course only on OK; F2 and Alt+П hand over to another pupil as the pupil button
// does. And what the window shows before the pupil is chosen and once the menu is up.

#include "ShellFixture.h"
#include "WindowManagerClose.h"
#include "XDisplay.h"

#include "BtnImgItList.h"
#include "Dlg_OkCancel.h"
#include "F_MainMirvellEng.h"
#include "Pause.h"
#include "ScopedBackend.h"
#include "Sound.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace {

using namespace std::chrono_literals;
using xdisplay::waitUntil;

const QString LeaveQuestion = QStringLiteral("Выйти из курса?");
// Stands as the second line of LabelRes when the menu comes up; the tests expect it to be gone
// once another entry is entered.
const QString KeysLine = QStringLiteral("Esc — выйти из курса, F2 — сменить ученика.");

// Fixture whose tests press real keys through xdisplay and then read the form, the prompt and the
// calls recorded in fakes. Key presses take effect later, through the X server and Qt's event
// loop, so an expected result is polled with waitUntil, while a result that must not happen is
// checked only after a settling wait.
class MenuKeysOnTheDesktop : public ShellTest {
public:
    // Sounds and pauses get functions that do nothing, so no test has to sit through them.
    MenuKeysOnTheDesktop()
        : m_sounds(platform::soundBackend(), [](const QString &) {}),
          m_pauses(platform::pauseBackend(), [](std::chrono::milliseconds) {})
    {
    }

    // Two sections of two exercises, the pupil Петя; the window shown and the first
    // section's entry holding the keyboard.
    void start()
    {
        // With s = 2 this adds «Раздел 2» holding «Упражнение 2.1» and «Упражнение 2.2». The 6
        // leads to the Drill06Show call that the held-Escape test waits for.
        for (int s = 1; s <= 2; ++s)
            fakes.addSection(QStringLiteral("Раздел %1").arg(s),
                             {FakeModules::exercise(QStringLiteral("Упражнение %1.1").arg(s), 6),
                              FakeModules::exercise(QStringLiteral("Упражнение %1.2").arg(s), 6)});
        // The sections and the pupil have to be in place before the window is shown, because
        // start-up asks for the pupil while the window is already visible.
        chooseUser(QStringLiteral("P"), QStringLiteral("Петя"));
        form().window.show();
        // A failed ASSERT leaves only this function, so callers wrap start() in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(waitUntil([&] { return isReadyOn(section(1)); })) << "the menu never took the keyboard";
        xdisplay::settle();
    }

    // Entries are numbered from 1, as in their captions. The pointer is looked up afresh on each
    // call, so a polling lambda follows a menu that is rebuilt while it waits.
    TBtnImgItListQX *section(int s) { return entryOf(form().ItemsMain, s); }
    TBtnImgItListQX *exercise(int n) { return entryOf(form().ItemsSec, n); }
    // Both conditions count: a focus widget alone does not show that this window is the active
    // one. A null entry gives false, so polling can go on while the entry does not exist yet.
    bool isReadyOn(const QWidget *entry)
    {
        return entry && form().window.isActiveWindow() && QApplication::focusWidget() == entry;
    }

    // Once the prompt is shown and has taken the keyboard by itself: what it asks, and the
    // keys pressed there.
    void answerThePrompt(const QString &keys, QString &asked)
    {
        // Only arms a handler and returns, so it must be called before the key that raises the
        // prompt. The handler writes to asked later, which means the caller's string has to
        // outlive the prompt.
        TDlgOkCancel *prompt = &dialog().window;
        xdisplay::onNextShow(prompt, [this, prompt, keys, &asked] {
            if (!waitUntil([prompt] { return prompt->isActiveWindow(); })) {
                ADD_FAILURE() << "the prompt never got the keyboard";
                // Closes the prompt as cancelled, so that a failed wait does not leave it open
                // with nobody to answer.
                prompt->done(PromptCancel);
                return;
            }
            // Read before the keys are sent, since they close the prompt.
            asked = dialog().LabelText->text();
            xdisplay::keys(keys);
        });
    }

    std::size_t callsOf(const std::string &prefix) const
    {
        // rfind with position 0 matches only at the start, so "DBGetDlgDataUser" counts
        // "DBGetDlgDataUser(1, …)" whatever its arguments are.
        return static_cast<std::size_t>(std::count_if(fakes.calls.begin(), fakes.calls.end(), [&](const std::string &call) {
            return call.rfind(prefix, 0) == 0;
        }));
    }

private:
    static TBtnImgItListQX *entryOf(const std::vector<TBtnImgItListQX *> &entries, int number)
    {
        // Number 1 is index 0; with two entries, 0 and 3 both give null. The lower bound is tested
        // first because a negative number cast to size_t would turn into a huge one.
        return number >= 1 && static_cast<std::size_t>(number) <= entries.size()
                   ? entries[static_cast<std::size_t>(number - 1)]
                   : nullptr;
    }

    platform::ScopedBackend<std::function<void(const QString &)>> m_sounds;
    platform::ScopedBackend<std::function<void(std::chrono::milliseconds)>> m_pauses;
};

TEST_F(MenuKeysOnTheDesktop, LeavingByKeysAsksFirstAndEndsTheCourseOnlyOnOk)
{
    enum class Way { Escape, AltF4, WindowManagersClose };
    struct Case {
        const char *what;
        Way way;
        QString answer;
        bool ends;
    };
    // Enter alone must land on OK, → first moves to the button that cancels, and Alt+F4 inside the
    // prompt closes the prompt itself without ending the course.
    const Case cases[] = {
        {"Escape, then Enter", Way::Escape, QStringLiteral("Return"), true},
        {"Escape, then → and Enter", Way::Escape, QStringLiteral("Right Return"), false},
        {"Escape, then Alt+F4", Way::Escape, QStringLiteral("alt+F4"), false},
        {"Alt+F4, then Enter", Way::AltF4, QStringLiteral("Return"), true},
        {"Alt+F4, then Alt+F4 again", Way::AltF4, QStringLiteral("alt+F4"), false},
        {"the window manager's close, then Enter", Way::WindowManagersClose, QStringLiteral("Return"), true},
        {"the window manager's close, then → and Enter", Way::WindowManagersClose, QStringLiteral("Right Return"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A case may have ended the course, so each one starts with a new form and an empty call
        // list; the count of one user dialog at the end relies on that.
        fakes.reset();
        m_form.reset();
        ASSERT_NO_FATAL_FAILURE(start());
        const QString line = form().LabelRes->text();
        QString asked;
        answerThePrompt(c.answer, asked);
        switch (c.way) {
        case Way::Escape:
            xdisplay::keys(QStringLiteral("Escape"));
            break;
        case Way::AltF4:
            xdisplay::keys(QStringLiteral("alt+F4"));
            break;
        case Way::WindowManagersClose:
            xdisplay::closeAsAWindowManagerDoes(form().window.winId());
            break;
        }
        // Before the prompt appears it is invisible too, so the text in asked is what proves that
        // it was shown and then closed.
        ASSERT_TRUE(waitUntil([&] { return !asked.isEmpty() && !dialog().window.isVisible(); }))
            << "no question, or it was never answered";
        EXPECT_EQ(asked, LeaveQuestion);
        if (c.ends) {
            EXPECT_TRUE(waitUntil([&] { return form().isEnding(); })) << "the course did not end";
            EXPECT_EQ(form().exitCode(), 0);
        } else {
            EXPECT_TRUE(waitUntil([&] { return isReadyOn(section(1)); })) << "the menu did not get the keys back";
            // Gives a late ending time to arrive before the checks that nothing ended.
            xdisplay::settle();
            EXPECT_FALSE(form().isEnding());
            EXPECT_TRUE(form().window.isVisible());
            EXPECT_EQ(form().LabelRes->text(), line);
        }
        EXPECT_EQ(callsOf("DBGetDlgDataUser"), 1u) << "only the start-up's user dialog";
    }
}

TEST_F(MenuKeysOnTheDesktop, EscapeHeldDownToLeaveAnExerciseAsksNothingInTheMenu)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // An exercise window that Escape closes, as the exercises' «В меню» does.
    fakes.drill = [](const std::string &, TRecNode &, const char *, TRecReport *record) {
        QDialog exercise(QApplication::activeWindow());
        exercise.setWindowTitle(QStringLiteral("Упражнение"));
        // exec() below blocks, so the key press is queued to run inside the dialog's own event
        // loop.
        QTimer::singleShot(0, &exercise, [&exercise] {
            if (!waitUntil([&] { return exercise.isActiveWindow(); })) {
                ADD_FAILURE() << "the exercise never got the keyboard";
                exercise.reject();
                return;
            }
            // Held down: the X server repeats it once the exercise is gone.
            xdisplay::xdotool({QStringLiteral("keydown"), QStringLiteral("Escape")});
        });
        // Returns when the first Escape press rejects the dialog. The key is still down then, so
        // its repeats reach the menu.
        exercise.exec();
        record->KindRes = KindResInstructionOnly;
        return BackToTheMenu;
    };
    QString asked;
    // Armed although no prompt is expected yet: a wrong one would fill asked and be cancelled.
    // Otherwise the same handler serves the fresh Escape at the end.
    answerThePrompt(QStringLiteral("Right Return"), asked);
    // From section 1, the first Tab goes to section 2, the second to exercise 1 of the current
    // section, and Return opens it.
    xdisplay::keys(QStringLiteral("Tab Tab Return")); // the first exercise
    ASSERT_TRUE(waitUntil([&] { return fakes.callsTo("Drill06Show").size() == 1 && isReadyOn(exercise(1)); }))
        << "the menu did not get the keyboard back";
    QTest::qWait(800); // past the display's delay before a key repeats, and some repeats
    xdisplay::xdotool({QStringLiteral("keyup"), QStringLiteral("Escape")});
    xdisplay::settle();
    QTest::qWait(100);
    EXPECT_EQ(asked, QString()) << "a repeat of the held key asked to leave";
    EXPECT_FALSE(form().isEnding());

    // Pressed anew in the menu, it asks.
    xdisplay::keys(QStringLiteral("Escape"));
    EXPECT_TRUE(waitUntil([&] { return asked == LeaveQuestion && !dialog().window.isVisible(); }));
    EXPECT_FALSE(form().isEnding());
}

TEST_F(MenuKeysOnTheDesktop, F2AndAltPeHandOverToAnotherPupilAsThePupilButtonDoes)
{
    struct Case {
        const char *what;
        QString layout;
        QString key;
        QString folder, name;
    };
    const QString latin = QStringLiteral("us"), russian = QStringLiteral("ru");
    // The cases run on one form and build on each other: the pupil goes P, Q, P, R, P, so each
    // handover really changes the folder. The last case leaves the Latin layout on for the lone g
    // typed after the loop.
    const Case cases[] = {
        {"F2", latin, QStringLiteral("F2"), QStringLiteral("Q"), QStringLiteral("Аня")},
        {"F2 on the Russian layout", russian, QStringLiteral("F2"), QStringLiteral("P"), QStringLiteral("Петя")},
        {"Alt+П on the Russian layout", russian, QStringLiteral("alt+Cyrillic_pe"), QStringLiteral("R"),
         QStringLiteral("Вова")},
        {"the key of П on the Latin layout", latin, QStringLiteral("alt+g"), QStringLiteral("P"), QStringLiteral("Петя")},
    };
    ASSERT_NO_FATAL_FAILURE(start());
    QString previousFolder = QStringLiteral("P");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        xdisplay::keyboardLayout(c.layout);
        // On the second section, so that a rebuilt menu shows.
        xdisplay::keys(QStringLiteral("Tab"));
        ASSERT_TRUE(waitUntil([&] { return isReadyOn(section(2)); }));
        chooseUser(c.folder, c.name);
        // Leaves only this handover's calls to be searched below.
        fakes.calls.clear();
        // Kept to compare addresses only; it must not be dereferenced after the handover, which
        // replaces the entries.
        const TBtnImgItListQX *oldFirst = section(1);

        xdisplay::keys(c.key);
        ASSERT_TRUE(waitUntil([&] { return section(1) && section(1) != oldFirst && isReadyOn(section(1)); }))
            << "no new menu with the keyboard on its first section";
        EXPECT_EQ(form().LabelNameUser->text(), QStringLiteral("Пользователь: ") + c.name);
        const auto save = std::find(fakes.calls.begin(), fakes.calls.end(), "SaveReport(" + previousFolder.toStdString() + ")");
        const auto dialogCall = std::find(fakes.calls.begin(), fakes.calls.end(), "DBGetDlgDataUser(1, " + handleOfForm() + ")");
        // A missing save is end(), which is not less than any position, so the comparison fails
        // for it too. For the second case the save must name Q, the pupil being left, and not P,
        // who comes next.
        EXPECT_TRUE(save < dialogCall && dialogCall != fakes.calls.end())
            << "the report saved, then the user dialog in its switching mode";
        EXPECT_NE(std::find(fakes.calls.begin(), fakes.calls.end(), "ReadReport(" + c.folder.toStdString() + ")"),
                  fakes.calls.end());
        EXPECT_EQ(form().LabelRes->text(), QStringLiteral("Раздел не выполнен.\n") + KeysLine);
        previousFolder = c.folder;
    }
    // A letter alone, or F2 with another modifier, hands over nothing.
    fakes.calls.clear();
    xdisplay::keys(QStringLiteral("g ctrl+F2 shift+F2"));
    QTest::qWait(100);
    EXPECT_EQ(callsOf("DBGetDlgDataUser"), 0u);
}

TEST_F(MenuKeysOnTheDesktop, BehindTheUserDialogTheWindowShowsNoTextAndTheMenuNamesTheKeys)
{
    std::vector<QString> textsBehindTheDialog;
    bool shownBehindTheDialog = false;
    // Must be set before start(), since the callback runs inside it, during start-up's user
    // dialog, and records what is visible at that moment.
    fakes.userDialog = [&](WindowHandle) {
        shownBehindTheDialog = form().window.isVisible();
        for (const QLabel *label : form().window.findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty())
                textsBehindTheDialog.push_back(label->text());
        for (const TBtnImgItListQX *entry : form().window.findChildren<TBtnImgItListQX *>())
            if (entry->isVisible())
                textsBehindTheDialog.push_back(entry->caption());
    };
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_TRUE(shownBehindTheDialog);
    // Comparing with an empty list, not just its size, makes a failure print the texts that
    // showed.
    EXPECT_EQ(textsBehindTheDialog, std::vector<QString>{});

    EXPECT_EQ(form().LabelNameUser->text(), QStringLiteral("Пользователь: Петя"));
    EXPECT_EQ(form().LabelMain->text(), QStringLiteral("Раздел 1"));
    EXPECT_EQ(form().LabelRes->text(), QStringLiteral("Раздел не выполнен.\n") + KeysLine);
    // Two lines fit the info line's place.
    EXPECT_LE(form().LabelRes->sizeHint().height(), form().LabelRes->height());
    // Measured on its own because a line wider than the label would be cut off or wrapped, even if
    // the height fits.
    EXPECT_LE(form().LabelRes->fontMetrics().horizontalAdvance(KeysLine), form().LabelRes->width());

    // The next entry entered writes its own line.
    xdisplay::keys(QStringLiteral("Tab"));
    ASSERT_TRUE(waitUntil([&] { return isReadyOn(section(2)); }));
    EXPECT_EQ(form().LabelRes->text(), QStringLiteral("Раздел не выполнен."));
}

} // namespace
