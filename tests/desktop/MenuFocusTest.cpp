// The course menu on a real X display without a window manager: which focus moves enter
// an entry (a sound and the info line) and which do not, and that the keyboard is never
// lost after a window of the program closes.

#include "ShellFixture.h"
#include "XDisplay.h"

#include "BtnImgItList.h"
#include "BtnImgTransD1QX.h"
#include "Dlg_OkCancel.h"
#include "F_MainMirvellEng.h"
#include "Pause.h"
#include "ScopedBackend.h"
#include "Sound.h"
#include "WindowHandle.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace std::chrono_literals;
using xdisplay::waitUntil;

// A small window of the program's own that the pupil closes with Enter, standing in for an
// exercise window or the user dialog.
void runWindowClosedByEnter(WindowHandle owner, const QString &title)
{
    // The owner becomes the dialog's parent, so closing it must hand the keyboard back to that
    // window, which is what the tests look at.
    QDialog window(platform::widgetOf(owner));
    window.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&window);
    auto *done = new QPushButton(QStringLiteral("Готово"), &window);
    // Makes Enter press the button.
    done->setDefault(true);
    layout->addWidget(done);
    QObject::connect(done, &QPushButton::clicked, &window, &QDialog::accept);
    // exec() below blocks, so the step that presses the key is queued first and runs inside the
    // dialog's own event loop.
    QTimer::singleShot(0, &window, [&window] {
        if (!waitUntil([&] { return window.isActiveWindow(); })) {
            ADD_FAILURE() << "the window never got the keyboard";
            // Without this exec() would not return and the test would hang instead of failing.
            window.reject();
            return;
        }
        xdisplay::pressKey(QStringLiteral("Return"));
    });
    window.exec();
}

// Runs the real menu against the fakes of ShellTest, with the sound and pause backends replaced:
// sounds are noted and pauses take no time. An entry that is entered plays error.WAV, so the tests
// count these sounds to learn how often entries were entered.
class MenuOnTheDesktop : public ShellTest {
public:
    MenuOnTheDesktop()
        : m_soundLog(platform::soundBackend(),
                     [this](const QString &name) {
                         // Noted twice: `sounds` serves for plain counts, and the log of calls
                         // shows where a sound falls among the other steps.
                         sounds.push_back(name);
                         fakes.log("PlaySound(" + name.toStdString() + ")");
                     }),
          m_pauses(platform::pauseBackend(), [](std::chrono::milliseconds) {})
    {
    }

    // Three sections of four exercises; the window shown, started, active, and the first
    // section's entry entered.
    void start(std::uint8_t orderStrict = 0)
    {
        for (int s = 1; s <= 3; ++s) {
            std::vector<TRecNode> nodes;
            for (int n = 1; n <= 4; ++n)
                nodes.push_back(FakeModules::exercise(QStringLiteral("Упражнение %1.%2").arg(s).arg(n), 6));
            fakes.addSection(QStringLiteral("Раздел %1").arg(s), nodes);
        }
        chooseUser(QStringLiteral("P"), QStringLiteral("Петя"), orderStrict);
        form().window.show();
        // A failed ASSERT leaves just this method, which is why the tests call it through
        // ASSERT_NO_FATAL_FAILURE. The settling lets late events arrive before a test takes its
        // starting count.
        ASSERT_TRUE(waitUntil([&] { return isReadyOn(section(1)); })) << "the menu never took the keyboard";
        xdisplay::settle();
    }

    // The entries as they are now; null while there is none.
    TBtnImgItListQX *section(int s) { return entryAt(form().ItemsMain, s); }
    // A switch of pupil rebuilds the lists, so the tests ask again inside each wait instead of
    // keeping a pointer.
    TBtnImgItListQX *exercise(int n) { return entryAt(form().ItemsSec, n); }

    // The main window has the activation and the entry the keyboard focus.
    bool isReadyOn(const QWidget *entry)
    {
        // A null entry gives false, so a wait simply goes on while the list is empty.
        return entry && form().window.isActiveWindow() && QApplication::focusWidget() == entry;
    }
    bool hasEntries() { return !form().ItemsMain.empty(); }

    std::size_t soundsAfter(const std::string &call) const
    {
        // Searches from the end, so `from` stands at the latest such call and the count covers
        // what came after it. With the log "PlaySound(error.WAV)", "answered",
        // "PlaySound(error.WAV)" the result for "answered" is 1. If the call is not in the log,
        // the sounds of the whole log are counted.
        const auto from = std::find(fakes.calls.rbegin(), fakes.calls.rend(), call);
        return static_cast<std::size_t>(std::count(fakes.calls.rbegin(), from, "PlaySound(error.WAV)"));
    }

private:
    static TBtnImgItListQX *entryAt(const std::vector<TBtnImgItListQX *> &entries, int number)
    {
        // Numbers run from 1, as in the menu; the check for at least 1 comes before the cast,
        // which would turn a negative number into a huge one.
        return number >= 1 && static_cast<std::size_t>(number) <= entries.size()
                   ? entries[static_cast<std::size_t>(number - 1)]
                   : nullptr;
    }

    platform::ScopedBackend<std::function<void(const QString &)>> m_soundLog;
    platform::ScopedBackend<std::function<void(std::chrono::milliseconds)>> m_pauses;
};

TEST_F(MenuOnTheDesktop, GettingTheActivationBackFromAnotherProgramEntersNothing)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // Counted after start(), whose own entering of the first section is not to be measured.
    const std::size_t before = sounds.size();
    const QString line = form().LabelRes->text();

    QProcess other;
    // A separate process, so the main window loses the activation to a window that Qt knows
    // nothing about.
    other.start(QStringLiteral("xmessage"), {QStringLiteral("-title"), QStringLiteral("AnotherProgram"),
                                              QStringLiteral("another program")});
    const QString otherWindow = xdisplay::xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                                                   QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                   QStringLiteral("^AnotherProgram$")})
                                    .section(u'\n', 0, 0);
    // Without a window manager nothing moves the focus by itself, so it is set directly.
    xdisplay::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), otherWindow});
    ASSERT_TRUE(waitUntil([&] { return !form().window.isActiveWindow(); }));

    xdisplay::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(form().window.winId())});
    ASSERT_TRUE(waitUntil([&] { return isReadyOn(section(1)); }));
    xdisplay::settle();
    EXPECT_EQ(sounds.size(), before) << "the entry was entered again when its window was activated";
    EXPECT_EQ(form().LabelRes->text(), line);

    // The counter-check: the same counter does rise when the focus moves between entries.
    xdisplay::pressKey(QStringLiteral("Tab"));
    ASSERT_TRUE(waitUntil([&] { return isReadyOn(section(2)); }));
    EXPECT_EQ(sounds.size(), before + 1) << "a move of the focus to another entry enters it";
    // xmessage stays open until it is answered, so it is ended here.
    other.kill();
    other.waitForFinished();
}

// A step inside a modal run that failed: the run is ended, so the test goes on to report it.
void giveUp(QDialog *dialog, const char *why)
{
    ADD_FAILURE() << why;
    // The code that opened the dialog is waiting in its modal loop, and done() lets it return.
    dialog->done(PromptCancel);
}

TEST_F(MenuOnTheDesktop, ThePromptIgnoresEscapeAndGivesTheKeyboardBackWhenAnswered)
{
    ASSERT_NO_FATAL_FAILURE(start(/*orderStrict=*/1));
    const PromptDialogParts prompt = dialog();
    // Set up before the click, because the prompt runs modally and the test's own lines do not go
    // on until it is answered.
    xdisplay::onNextShow(&prompt.window, [&] {
        if (!waitUntil([&] { return prompt.window.isActiveWindow(); }))
            return giveUp(&prompt.window, "the prompt never got the keyboard");
        xdisplay::pressKey(QStringLiteral("Escape"));
        // Gives Escape time to take effect; checked at once, the prompt would still be visible in
        // either case.
        xdisplay::settle();
        EXPECT_TRUE(prompt.window.isVisible()) << "Escape answered the prompt";
        // A marker in the log, placed before OK is clicked, from which soundsAfter counts.
        fakes.log("answered");
        xdisplay::clickOn(prompt.btOk);
    });
    xdisplay::clickOn(exercise(2)); // locked: exercise 1 was never done
    ASSERT_TRUE(waitUntil([&] { return soundsAfter("answered") == 1 && isReadyOn(exercise(2)); }))
        << "the main window did not get the keyboard back";
    // The wait ends at the first sound, so a second one arriving late would be missed without
    // settling and counting again.
    xdisplay::settle();
    EXPECT_EQ(soundsAfter("answered"), 1u) << "only the info line after the run enters the entry";

    xdisplay::pressKey(QStringLiteral("Tab"));
    EXPECT_TRUE(waitUntil([&] { return isReadyOn(exercise(3)); }));
    EXPECT_EQ(soundsAfter("answered"), 2u);
}

TEST_F(MenuOnTheDesktop, EnterAnswersThePromptWithOk)
{
    ASSERT_NO_FATAL_FAILURE(start());
    TDlgOkCancel *prompt = &dialog().window;
    xdisplay::onNextShow(prompt, [prompt] {
        if (!waitUntil([prompt] { return prompt->isActiveWindow(); }))
            return giveUp(prompt, "the prompt never got the keyboard");
        xdisplay::pressKey(QStringLiteral("Return"));
        // If Enter does nothing, giveUp ends the prompt with PromptCancel, so the call below
        // returns and its check fails too.
        if (!waitUntil([prompt] { return !prompt->isVisible(); }, 2s))
            giveUp(prompt, "Enter did not answer the prompt");
    });
    EXPECT_EQ(ShowDlgOkCancel(QStringLiteral("Вставьте MIRVELL English диск 2")), PromptOk);
}

TEST_F(MenuOnTheDesktop, TheRunnersFocusMoveEntersTheEntryOnceAtThatStep)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // Stands in for the exercise module: it opens a real window, so the activation truly leaves
    // the menu and comes back, then reports the exercise as viewed.
    fakes.drill = [](const std::string &, TRecNode &, const char *, TRecReport *record) {
        runWindowClosedByEnter(platform::handleOf(QApplication::activeWindow()), QStringLiteral("Упражнение"));
        record->KindRes = KindResViewed;
        return BackToTheMenu;
    };
    xdisplay::clickOn(exercise(3));
    ASSERT_TRUE(waitUntil([&] { return !fakes.callsTo("Drill06Show").empty() && isReadyOn(exercise(3)); }));
    // The run is over once the info line after it was written.
    ASSERT_TRUE(waitUntil([&] { return fakes.calls.back() == "GetRepExec(1, 3)" && soundsAfter("GetCount(1, 1)") == 1; }));
    xdisplay::settle();

    const auto drill = std::find_if(fakes.calls.begin(), fakes.calls.end(),
                                    [](const std::string &call) { return call.rfind("Drill06Show", 0) == 0; });
    const std::vector<std::string> afterTheModule(drill + 1, fakes.calls.end());
    // The section total divides the log: one sound must come before it, from the focus move, and
    // one after it, from the info line. A further sound would mean that the activation entered the
    // entry too.
    const auto total = std::find(afterTheModule.begin(), afterTheModule.end(), "GetCount(1, 1)");
    ASSERT_NE(total, afterTheModule.end());
    const auto joined = [](const std::vector<std::string> &lines) {
        std::string text;
        for (const std::string &line : lines)
            text += line + "\n";
        return text;
    };
    EXPECT_EQ(std::count(afterTheModule.begin(), total, "PlaySound(error.WAV)"), 1)
        << "the runner's focus move must enter the entry before the section total:\n" << joined(afterTheModule);
    EXPECT_EQ(std::count(afterTheModule.begin(), afterTheModule.end(), "PlaySound(error.WAV)"), 2)
        << "once at the focus move, once for the info line after the run, and not on activation";
}

TEST_F(MenuOnTheDesktop, FreeingTheListOnAPupilSwitchEntersOnlyTheNewFirstSection)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // Changes who will be current; the menu on screen is still the first pupil's until the user
    // button is clicked.
    chooseUser(QStringLiteral("Q"), QStringLiteral("Аня"));
    // Moves the focus to the last section, so the entry that is freed with the focus on it is not
    // the first one.
    xdisplay::pressKey(QStringLiteral("Tab"));
    xdisplay::pressKey(QStringLiteral("Tab"));
    ASSERT_TRUE(waitUntil([&] { return isReadyOn(section(3)); }));
    // Kept for comparison alone: the entry is freed during the switch and must not be used through
    // this pointer.
    const TBtnImgItListQX *oldFirst = section(1);

    fakes.log("switch");
    xdisplay::clickOn(form().BtnImgUser);
    // hasEntries() matters because section(1) is null while the list is empty, and null also
    // differs from the old pointer.
    ASSERT_TRUE(waitUntil([&] { return hasEntries() && section(1) != oldFirst && isReadyOn(section(1)); }));
    xdisplay::settle();
    EXPECT_EQ(soundsAfter("switch"), 1u) << "an old entry was entered while the list was freed";
    EXPECT_TRUE(form().LabelRes->text().startsWith(QStringLiteral("Раздел не выполнен.\n")));
}

TEST_F(MenuOnTheDesktop, AfterTheUserDialogClosesTheRebuiltMenuIsEnteredAndTheKeyboardWorks)
{
    ASSERT_NO_FATAL_FAILURE(start());
    chooseUser(QStringLiteral("P"), QStringLiteral("Петя")); // the pupil stays, as when the dialog is cancelled
    // The dialog is a real window here, so on top of the rebuilt list the activation has to return
    // to the main window.
    fakes.userDialog = [](WindowHandle owner) { runWindowClosedByEnter(owner, QStringLiteral("Выбор пользователя")); };
    const TBtnImgItListQX *oldFirst = section(1);

    fakes.log("switch");
    xdisplay::clickOn(form().BtnImgUser);
    ASSERT_TRUE(waitUntil([&] { return hasEntries() && section(1) != oldFirst && isReadyOn(section(1)); }))
        << "the main window did not get the keyboard back after the user dialog";
    xdisplay::settle();
    // One sound although two things happen, the rebuild and the return of the activation.
    EXPECT_EQ(soundsAfter("switch"), 1u);

    // Shows that the keyboard really works again, not just that the focus is reported in the right
    // place.
    xdisplay::pressKey(QStringLiteral("Down"));
    EXPECT_TRUE(waitUntil([&] { return isReadyOn(section(2)); }));
    EXPECT_EQ(soundsAfter("switch"), 2u);
}

} // namespace
