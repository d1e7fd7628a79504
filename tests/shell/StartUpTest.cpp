/*
 * Runs the main window through start-up, a change of pupil and shutdown against fake outside
 * modules, and compares the calls they log, the message boxes and the window's state. A test first
 * arranges the settings file, the fakes and the pupil the dialog will return, then starts the
 * window, since start-up consumes all of these. Destroying the window triggers the shutdown
 * sequence, which logs into the same list. For that reason the log is cleared just before a phase
 * that is to be checked alone.
 */
#include "ShellFixture.h"

#include "BtnImgItList.h"
#include "F_MainMirvellEng.h"
#include "ShortStringText.h"

#include <QDir>
#include <QFile>
#include <QLabel>

namespace {

using Calls = std::vector<std::string>;

// The calls of the shutdown sequence, always all four, in order.
Calls shutdownCalls(const std::string &folder)
{
    return {"SaveReport(" + folder + ")", "SetOldScreenMode()", "PupilbaseDestroy()", "DBDestroy()"};
}

TEST_F(ShellTest, StartUpOpensEverythingAndShowsThePupilsCourse)
{
    fakes.addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Упр"), 2)});
    fakes.addSection(QStringLiteral("Раздел 2"));
    chooseUser(QStringLiteral("Pupils\\Ivanov"), QStringLiteral("Петя Иванов"));
    const FormMainParts main = startedForm();
    const std::string h = handleOfForm();
    // The order matters: both databases open before the user dialog, and the report is read last
    // because its folder comes from the dialog's answer.
    const Calls expected = {"VisibleSplashbar(" + h + ")",
                            "DBInit(InitDB.inr, 1)",
                            "PupilbaseInit(UserList.dat, true)",
                            "wnLastError(0)",
                            "DBGetDlgDataUser(0, " + h + ")",
                            "wnLastError(0)",
                            "ReadReport(Pupils\\Ivanov)",
                            "GetCount(1, 0)"};
    // Compares the beginning of the log alone; the calls that fill the lists afterwards are left
    // out of the check.
    EXPECT_EQ(Calls(fakes.calls.begin(), fakes.calls.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(main.LabelNameUser->text(), QStringLiteral("Пользователь: Петя Иванов"));
    EXPECT_EQ(common::textOf(main.CurrentUser.PathUser), QStringLiteral("Pupils\\Ivanov"));
    EXPECT_EQ(main.ItemsMain.size(), 2u);
    EXPECT_EQ(main.ItemsSec.size(), 1u);
    EXPECT_FALSE(main.isEnding());
    EXPECT_TRUE(boxes.empty());

    fakes.calls.clear();
    // Calls the handler directly, so the four steps are checked while the window still exists.
    main.FormDestroy();
    EXPECT_EQ(fakes.calls, shutdownCalls("Pupils\\Ivanov"));
}

TEST_F(ShellTest, TheSettingsByteDecidesTheDisplayMode)
{
    struct Case {
        QByteArray settings;
        bool fullScreen;
    };
    // The first byte decides: 0 means full screen even when a 1 follows it, while 1, 2 and an
    // empty file leave the screen mode alone. The zero bytes are given by count or with an
    // explicit length because conversion from a plain literal stops at the first zero.
    for (const Case &c : {Case{QByteArray(1, '\0'), true}, Case{"\x01", false}, Case{"\x02\x00", false},
                          Case{QByteArray(), false}, Case{QByteArray("\0\x01", 2), true}}) {
        fakes.reset();
        // The fixture keeps one window and returns it again, so it has to be dropped for the next
        // start to read the new settings.
        m_form.reset();
        writeSettings(c.settings);
        chooseUser(QStringLiteral("P"), QStringLiteral("N"));
        startedForm();
        EXPECT_EQ(fakes.callsTo("SetFullscreenMode").size(), c.fullScreen ? 1u : 0u) << c.settings.toHex().data();
        if (c.fullScreen) {
            // The switch comes before every other outside call, the splash bar included.
            EXPECT_EQ(fakes.calls.front(), "SetFullscreenMode(" + handleOfForm() + ", 1)");
        }
        fakes.calls.clear();
        m_form.reset();
        EXPECT_EQ(fakes.callsTo("SetOldScreenMode").size(), 1u); // restored whether switched or not
    }
}

TEST_F(ShellTest, EveryStartUpFailureEndsTheProgramAndTheShutdownStillRunsAllFourSteps)
{
    struct Case {
        const char *what;
        std::function<void(ShellTest &)> arrange;
        // Compared as a prefix of the last logged call, so a bare name such as SetFullscreenMode
        // matches whatever its arguments are. Being last also shows that start-up stopped there.
        std::string lastCall;         // the last call of the start-up sequence
        QString platformBox;          // text of the system box, if one
        // At start-up a failed user dialog is reported through the Notebox module, which logs into
        // the fakes; the other boxes go to the system and land in boxes. A row therefore fills one
        // of the two fields or neither.
        std::string noteboxCall;      // the Notebox call, if one
    };
    const Case cases[] = {
        {"full screen refused", [](ShellTest &t) { t.writeSettings(QByteArray(1, '\0')); t.fakes.fullscreenResult = false; },
         "SetFullscreenMode", {}, {}},
        {"course database", [](ShellTest &t) { t.fakes.dbInitResult = 3; }, "DBInit(InitDB.inr, 1)", {}, {}},
        {"user list", [](ShellTest &t) { t.fakes.pupilbaseInitResult = 2; }, "wnLastError(2)",
         QStringLiteral("Невозможно открытие базы пользователей."), {}},
        {"user dialog", [](ShellTest &t) { t.fakes.userDialogAnswers.push_back({1, {}}); },
         "MessageBoxQX(0, Невозможно выбрать пользователя., Error Base, 16)", {},
         "MessageBoxQX(0, Невозможно выбрать пользователя., Error Base, 16)"},
        {"report", [](ShellTest &t) {
             t.chooseUser(QStringLiteral("Pupils\\Ivanov"), QStringLiteral("Петя"));
             t.fakes.unreadableReportFolders.insert("Pupils\\Ivanov");
         },
         "ReadReport(Pupils\\Ivanov)", QStringLiteral("Невозможно чтение отчета."), {}},
    };
    for (const Case &c : cases) {
        fakes.reset();
        boxes.clear();
        m_form.reset();
        writeSettings("\x01");
        // Runs after the default settings byte is written, so that the full screen row can
        // overwrite the 1 with a 0 and reach the refused switch.
        c.arrange(*this);
        const FormMainParts main = startedForm();
        EXPECT_TRUE(main.isEnding()) << c.what;
        EXPECT_NE(main.exitCode(), 0) << c.what << ": a failed start reported as success";
        ASSERT_FALSE(fakes.calls.empty()) << c.what;
        EXPECT_EQ(fakes.calls.back().rfind(c.lastCall, 0), 0u) << c.what << ": " << fakes.calls.back();
        EXPECT_TRUE(main.ItemsMain.empty()) << c.what;
        if (c.platformBox.isEmpty()) {
            EXPECT_TRUE(boxes.empty()) << c.what;
        } else {
            ASSERT_EQ(boxes.size(), 1u) << c.what;
            EXPECT_EQ(boxes[0].text, c.platformBox) << c.what;
            EXPECT_EQ(boxes[0].caption, QStringLiteral("Error Base")) << c.what;
            EXPECT_EQ(boxes[0].style, 16u) << c.what;
            EXPECT_EQ(boxes[0].owner, 0u) << c.what;
        }
        EXPECT_EQ(fakes.callsTo("MessageBoxQX").size(), c.noteboxCall.empty() ? 0u : 1u) << c.what;
        if (std::string(c.what) == "course database") {
            EXPECT_TRUE(fakes.callsTo("DBGetDlgDataUser").empty());
        }
        // Copied out while the window is alive: main refers to the window's own record, which is
        // gone after the reset below.
        const std::string folder = common::textOf(main.CurrentUser.PathUser).toStdString();
        fakes.calls.clear();
        m_form.reset();
        EXPECT_EQ(fakes.calls, shutdownCalls(folder)) << c.what;
    }
}

TEST_F(ShellTest, ASettingsFileThatCannotBeOpenedIsReportedInRussianByNameAndEndsTheProgram)
{
    struct Case {
        const char *what;
        std::function<void(TemporaryCourse &)> arrange;
        QString text;
    };
    const Case cases[] = {
        {"missing", [](TemporaryCourse &) {},
         QStringLiteral("Не удается открыть файл \"ScreenSetings.inr\": файл не найден")},
        {"a folder", [](TemporaryCourse &c) { c.makeFolder(QStringLiteral("ScreenSetings.inr")); },
         QStringLiteral("Не удается открыть файл \"ScreenSetings.inr\": это папка, а не файл")},
    };
    for (const Case &c : cases) {
        // The window goes before the log and the boxes are cleared. In the other order, the
        // shutdown of the previous row's window would leave calls behind and the check for an
        // empty log would fail.
        m_form.reset();
        fakes.calls.clear();
        boxes.clear();
        // Produces the missing file of the first row, which is why that row arranges nothing, and
        // frees the name for the folder of the second.
        QFile::remove(course.filePath(QStringLiteral("ScreenSetings.inr")));
        c.arrange(course);
        ::testing::internal::CaptureStderr();
        const FormMainParts main = startedForm();
        const std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(main.isEnding()) << c.what;
        EXPECT_NE(main.exitCode(), 0) << c.what;
        // The settings are read before any outside module is touched, so a failure here leaves no
        // trace in the log.
        EXPECT_TRUE(fakes.calls.empty()) << c.what;
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].text, c.text) << c.what;
        EXPECT_EQ(boxes[0].style, 16u) << c.what;
        // The system's own words are kept for whoever reads the log.
        EXPECT_NE(printed.find("ScreenSetings.inr: "), std::string::npos) << c.what << ": " << printed;
        QDir(course.filePath(QStringLiteral("ScreenSetings.inr"))).removeRecursively();
    }
}

TEST_F(ShellTest, AShutdownStepThatFailsShowsItsTextAndTheNextStepsStillRun)
{
    chooseUser(QStringLiteral("P"), QStringLiteral("N"));
    startedForm();
    // The first and the third step throw, which shows that a failure neither ends the sequence nor
    // hides a later failure. A throwing call is still logged, so the list of four stays the same.
    fakes.throwing = {"SaveReport", "PupilbaseDestroy"};
    fakes.calls.clear();
    m_form.reset();
    EXPECT_EQ(fakes.calls, shutdownCalls("P"));
    ASSERT_EQ(boxes.size(), 2u);
    // The save's own error follows: it says where the pupil's work was kept.
    EXPECT_EQ(boxes[0].text, QStringLiteral("Сбой при записи отчета.\nSaveReport failed"));
    EXPECT_EQ(boxes[1].text, QStringLiteral("Сбой при освобождении базы пользователей."));
    for (const auto &box : boxes) {
        EXPECT_EQ(box.caption, QStringLiteral("Error"));
        EXPECT_EQ(box.style, 16u);
    }
}

TEST_F(ShellTest, ASwitchOfPupilSavesTheOldReportAndShowsTheNewPupil)
{
    fakes.addSection(QStringLiteral("Раздел 1"));
    chooseUser(QStringLiteral("Pupils\\Ivanov"), QStringLiteral("Петя"));
    const FormMainParts main = startedForm();
    // Chosen after the start, so that start-up gets the first pupil and the button gets this one.
    chooseUser(QStringLiteral("Pupils\\Smirnova"), QStringLiteral("Аня"));
    fakes.calls.clear();
    main.BtnImgUserClick(main.BtnImgUser);
    const std::string h = handleOfForm();
    // The old report is saved before the dialog opens, while the window still holds the old
    // pupil's folder. The dialog's first argument is 1 here and 0 at start-up.
    const Calls expected = {"SaveReport(Pupils\\Ivanov)", "DBGetDlgDataUser(1, " + h + ")", "wnLastError(0)",
                            "ReadReport(Pupils\\Smirnova)", "GetCount(1, 0)"};
    EXPECT_EQ(Calls(fakes.calls.begin(), fakes.calls.begin() + 5), expected);
    EXPECT_EQ(main.LabelNameUser->text(), QStringLiteral("Пользователь: Аня"));
    EXPECT_EQ(main.ItemsMain.size(), 1u);
    EXPECT_FALSE(main.isEnding());
}

TEST_F(ShellTest, AFailedSwitchUsesTheSystemBoxAndTheShutdownSavesThePreviousPupil)
{
    chooseUser(QStringLiteral("Pupils\\Ivanov"), QStringLiteral("Петя"));
    const FormMainParts main = startedForm();
    fakes.userDialogAnswers.push_back({1, {}});
    main.BtnImgUserClick(main.BtnImgUser);
    EXPECT_TRUE(main.isEnding());
    EXPECT_NE(main.exitCode(), 0);
    // Unlike at start-up, the same failure goes to the system box and not to Notebox.
    EXPECT_TRUE(fakes.callsTo("MessageBoxQX").empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Невозможно выбрать пользователя."));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Error Base"));
    fakes.calls.clear();
    m_form.reset();
    // The failed dialog returned an empty record; it must not replace the current pupil, or the
    // work would be saved under the wrong folder.
    EXPECT_EQ(fakes.calls, shutdownCalls("Pupils\\Ivanov"));
}

TEST_F(ShellTest, ASwitchToAPupilWhoseReportCannotBeReadEndsTheProgram)
{
    chooseUser(QStringLiteral("Pupils\\Ivanov"), QStringLiteral("Петя"));
    const FormMainParts main = startedForm();
    chooseUser(QStringLiteral("Pupils\\Broken"), QStringLiteral("Вася"));
    // The dialog succeeds here and the reading fails, so this covers the step after the one in the
    // test above.
    fakes.unreadableReportFolders.insert("Pupils\\Broken");
    main.BtnImgUserClick(main.BtnImgUser);
    EXPECT_TRUE(main.isEnding());
    EXPECT_NE(main.exitCode(), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Невозможно чтение отчета."));
}

TEST_F(ShellTest, TheNameLabelIsThePrefixAndTheNameExactly)
{
    // An empty name must leave the prefix with its trailing space, neither trimmed nor replaced by
    // other text.
    for (const QString &name : {QString(), QStringLiteral("Аня Смирнова")}) {
        fakes.reset();
        m_form.reset();
        chooseUser(QStringLiteral("P"), name);
        EXPECT_EQ(startedForm().LabelNameUser->text(), QStringLiteral("Пользователь: ") + name);
    }
}

TEST_F(ShellTest, TheExitButtonEndsTheProgram)
{
    // Uses the window without its start-up sequence. Leaving by the button gives exit code 0,
    // where the failures above give another value.
    const FormMainParts main = form();
    EXPECT_FALSE(main.isEnding());
    main.BtnImgExitClick(main.BtnImgExit);
    EXPECT_TRUE(main.isEnding());
    EXPECT_EQ(main.exitCode(), 0);
}

} // namespace
