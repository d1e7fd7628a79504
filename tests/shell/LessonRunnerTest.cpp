#include "ShellFixture.h"

#include "BtnImgItList.h"
#include "Dlg_OkCancel.h"
#include "F_MainMirvellEng.h"
#include "Pause.h"

#include <QApplication>

#include <deque>

namespace {

using namespace std::chrono_literals;

// A started main window whose prompts and pauses are recorded, and whose exercise
// modules answer from a queue of outcomes.
class LessonRunnerTest : public ShellTest {
public:
    struct Outcome {
        std::uint8_t kind;
        std::int32_t mark;
        std::int32_t continueCode;
    };

    LessonRunnerTest()
        : m_prompts(promptBackend(),
                    [this](PromptForm form, const QString &text) {
                        prompts.push_back({form, text});
                        if (promptAnswers.empty())
                            return TDlgOkCancel::ResultOk;
                        const int answer = promptAnswers.front();
                        promptAnswers.pop_front();
                        return answer;
                    }),
          m_pauses(platform::pauseBackend(), [this](std::chrono::milliseconds wait) { pauses.push_back(wait); })
    {
        installDrill();
    }

    // A fresh course and window for the next row of a table.
    void restart()
    {
        fakes.reset();
        installDrill();
        m_form.reset();
        prompts.clear();
        boxes.clear();
    }

    void installDrill()
    {
        fakes.drill = [this](const std::string &, TRecNode &, const char *, TRecReport *record) {
            if (outcomes.empty())
                return 0;
            const Outcome outcome = outcomes.front();
            outcomes.pop_front();
            record->KindRes = outcome.kind;
            record->MarkRes = outcome.mark;
            return outcome.continueCode;
        };
    }

    // A course of `sections` sections of `exercises` exercises of a kind, and the pupil.
    TFormMain &startWith(int sections, int exercises, std::uint8_t orderStrict = 0, std::uint8_t kind = 6)
    {
        for (int s = 1; s <= sections; ++s) {
            std::vector<TRecNode> nodes;
            for (int n = 1; n <= exercises; ++n)
                nodes.push_back(FakeModules::exercise(QStringLiteral("Упражнение %1").arg(n), kind, s));
            fakes.addSection(QStringLiteral("Раздел %1").arg(s), nodes);
        }
        chooseUser(QStringLiteral("P"), QStringLiteral("Петя"), orderStrict);
        TFormMain &main = startedForm();
        fakes.calls.clear();
        return main;
    }

    void run(std::int32_t section, std::int32_t exercise)
    {
        TFormMain &main = form();
        if (main.ItemsSec.empty() || main.ItemsSec[0]->group() != section)
            main.ItemMainClick(main.ItemsMain[static_cast<std::size_t>(section - 1)]);
        fakes.calls.clear();
        main.ExecuteLesson(section, exercise);
    }

    std::vector<std::string> stores() const { return fakes.callsTo("SetRepExec"); }
    std::vector<std::string> modulesRun() const { return fakes.callsTo("Drill06Show"); }

    std::vector<std::pair<PromptForm, QString>> prompts;
    std::deque<int> promptAnswers;
    std::vector<std::chrono::milliseconds> pauses;
    std::deque<Outcome> outcomes;

private:
    platform::ScopedBackend<std::function<int(PromptForm, const QString &)>> m_prompts;
    platform::ScopedBackend<std::function<void(std::chrono::milliseconds)>> m_pauses;
};

const QString SectionLocked = QStringLiteral("Этот раздел станет доступным \rтолько после выполнения \rпредыдущего.");
const QString ExerciseLocked = QStringLiteral("Это упражнение станет доступным \rтолько после выполнения \rпредыдущего.");

TEST_F(LessonRunnerTest, TheUnlockingRulesHoldOnlyInStrictOrder)
{
    struct Case {
        const char *what;
        std::uint8_t orderStrict;
        std::int32_t section, exercise;
        std::uint8_t previousSection, previousExercise;
        QString notice; // empty: the exercise runs
    };
    const Case cases[] = {
        {"free order 0", 0, 2, 2, 0, 0, {}},
        {"free order 2", 2, 2, 2, 0, 0, {}},
        {"first of all", 1, 1, 1, 0, 0, {}},
        {"previous section open", 1, 2, 1, 4, 0, SectionLocked},
        {"previous section completed", 1, 2, 1, 3, 0, {}},
        {"previous exercise not done", 1, 2, 2, 3, 0, ExerciseLocked},
        {"previous exercise only its instruction", 1, 2, 2, 3, 5, ExerciseLocked},
        {"previous exercise failed", 1, 2, 2, 3, 4, {}},
        {"previous exercise viewed", 1, 2, 2, 3, 1, {}},
    };
    for (const Case &c : cases) {
        restart();
        startWith(2, 2, c.orderStrict);
        fakes.setRecord("P", {c.section - 1, 0}, c.previousSection, 90);
        fakes.setRecord("P", {c.section, c.exercise - 1}, c.previousExercise, 50);
        run(c.section, c.exercise);
        if (c.notice.isEmpty()) {
            EXPECT_TRUE(prompts.empty()) << c.what;
            EXPECT_EQ(modulesRun().size(), 1u) << c.what;
        } else {
            ASSERT_EQ(prompts.size(), 1u) << c.what;
            EXPECT_EQ(prompts[0].first, PromptForm::OkOnly) << c.what;
            EXPECT_EQ(prompts[0].second, c.notice) << c.what;
            EXPECT_TRUE(modulesRun().empty()) << c.what;
            EXPECT_TRUE(stores().empty()) << c.what;
        }
        if (c.section == 1 && c.exercise == 1) { // nothing before the first section or exercise is looked at
            EXPECT_EQ(std::count(fakes.calls.begin(), fakes.calls.end(), "GetRepExec(0, 0)"), 0) << c.what;
            EXPECT_EQ(std::count(fakes.calls.begin(), fakes.calls.end(), "GetRepExec(1, 0)"), 0) << c.what;
        }
    }
}

TEST_F(LessonRunnerTest, TheDiskIsAskedForUntilItIsFoundOrThePupilGivesUp)
{
    struct Case {
        const char *what;
        std::deque<std::string> answers;
        std::deque<int> promptAnswers;
        std::size_t prompts;
        bool runs;
    };
    const Case cases[] = {
        {"found at once", {"C:"}, {}, 0, true},
        {"found after two requests", {"", "", "D:"}, {1, 1}, 2, true},
        {"given up", {"", ""}, {1, 2}, 2, false},
        {"closed", {""}, {2}, 1, false},
    };
    for (const Case &c : cases) {
        restart();
        TFormMain &main = startWith(1, 1, 0);
        fakes.sections[0].exercises[0].NumDisk = 12;
        fakes.diskAnswers = c.answers;
        promptAnswers = c.promptAnswers;
        main.ExecuteLesson(1, 1);
        ASSERT_EQ(prompts.size(), c.prompts) << c.what;
        for (const auto &prompt : prompts) {
            EXPECT_EQ(prompt.first, PromptForm::OkCancel) << c.what;
            EXPECT_EQ(prompt.second, QStringLiteral("Вставьте MIRVELL English диск 12")) << c.what;
        }
        EXPECT_EQ(fakes.callsTo("MediaprobeData").front(), "MediaprobeData(" + handleOfForm() + ", 12)");
        EXPECT_EQ(modulesRun().size(), c.runs ? 1u : 0u) << c.what;
        EXPECT_EQ(stores().empty(), !c.runs) << c.what;
    }
}

TEST_F(LessonRunnerTest, TheModuleAsksForTheNextExerciseButNeverPastTheSection)
{
    startWith(2, 3);
    outcomes = {{4, 40, 3}, {4, 50, 3}};
    run(1, 2);
    EXPECT_EQ(modulesRun().size(), 2u); // exercises 2 and 3, then the section ends
    EXPECT_EQ(stores(), (std::vector<std::string>{"SetRepExec(1, 2, kind 4, mark 40)", "SetRepExec(1, 3, kind 4, mark 50)"}));
    EXPECT_EQ(pauses, (std::vector<std::chrono::milliseconds>{200ms, 200ms}));
    EXPECT_TRUE(fakes.callsTo("GetNodeExec(2,").empty());

    outcomes = {{3, 90, 0}};
    run(1, 1);
    EXPECT_EQ(modulesRun().size(), 1u);
}

TEST_F(LessonRunnerTest, AnUnknownKindIsReportedAndTheRunGoesOn)
{
    for (std::uint8_t kind : {0, 23}) {
        restart();
        TFormMain &main = startWith(1, 2);
        fakes.sections[0].exercises[0].KindExec = kind;
        outcomes = {{4, 10, 0}};
        main.ExecuteLesson(1, 1);
        ASSERT_EQ(boxes.size(), 1u) << int(kind);
        EXPECT_EQ(boxes[0].text, QStringLiteral("Неизвестный тип упражнений. Раздел 1 урок 1"));
        EXPECT_EQ(boxes[0].caption, QStringLiteral("Error Lesson"));
        EXPECT_EQ(boxes[0].style, 16u);
        EXPECT_EQ(boxes[0].owner, 0u);
        // The record read at the start is stored, and the run goes on with exercise 2.
        EXPECT_EQ(stores(), (std::vector<std::string>{"SetRepExec(1, 1, kind 0, mark 0)", "SetRepExec(1, 2, kind 4, mark 10)"}))
            << int(kind);
    }
}

TEST_F(LessonRunnerTest, ALowerMarkIsStoredOnlyWhenThePupilSaysSo)
{
    struct Case {
        std::int32_t newMark;
        std::deque<int> answer;
        bool asked;
        std::int32_t shownMark;
    };
    for (const Case &c : {Case{75, {}, false, 75}, Case{74, {1}, true, 75}, Case{74, {2}, true, 74}}) {
        restart();
        TFormMain &main = startWith(1, 2);
        fakes.setRecord("P", {1, 1}, 3, 75);
        outcomes = {{3, c.newMark, 0}};
        promptAnswers = c.answer;
        main.ExecuteLesson(1, 1);
        ASSERT_EQ(prompts.size(), c.asked ? 1u : 0u) << c.newMark;
        if (c.asked) {
            EXPECT_EQ(prompts[0].second,
                      QStringLiteral("Ранее Вы получили за это упражнение\rболее высокую оценку.\rОставить прежнюю оценку?"));
        }
        EXPECT_EQ(fakes.record("P", {1, 1}).MarkRes, c.shownMark);
        EXPECT_EQ(main.ItemsSec[0]->mark(), QStringLiteral("%1%").arg(c.shownMark));
    }
}

TEST_F(LessonRunnerTest, TheSectionIsCompletedWhenNoExerciseIsUnfinished)
{
    TFormMain &main = startWith(1, 2);
    fakes.setRecord("P", {1, 1}, 3, 80);
    outcomes = {{3, 85, 0}};
    main.ExecuteLesson(1, 2);
    EXPECT_EQ(stores().back(), "SetRepExec(1, 0, kind 3, mark 82)");
    EXPECT_EQ(main.ItemsMain[0]->mark(), QStringLiteral("82%"));

    outcomes = {{3, 87, 0}}; // completing again recomputes
    fakes.calls.clear();
    main.ExecuteLesson(1, 2);
    EXPECT_EQ(stores().back(), "SetRepExec(1, 0, kind 3, mark 84)");

    outcomes = {{4, 30, 0}}; // a failed grade is not stored over 87 without asking; asked, OK keeps it
    fakes.calls.clear();
    main.ExecuteLesson(1, 2);
    EXPECT_EQ(stores().back(), "SetRepExec(1, 0, kind 3, mark 84)");
}

TEST_F(LessonRunnerTest, ASectionOfPassAndFailOnlyIsCompletedAllTheSame)
{
    TFormMain &main = startWith(1, 2);
    fakes.setRecord("P", {1, 1}, 2, 1);
    outcomes = {{2, 0, 0}};
    main.ExecuteLesson(1, 2);
    EXPECT_EQ(stores().back(), "SetRepExec(1, 0, kind 3, mark 50)");
}

TEST_F(LessonRunnerTest, AnExerciseLeftFailedKeepsTheSectionOpen)
{
    TFormMain &main = startWith(1, 2);
    fakes.setRecord("P", {1, 1}, 3, 90);
    outcomes = {{4, 40, 0}};
    main.ExecuteLesson(1, 2);
    EXPECT_EQ(stores(), std::vector<std::string>{"SetRepExec(1, 2, kind 4, mark 40)"});
}

TEST_F(LessonRunnerTest, AModuleThatRaisesEndsTheRunAndStoresNothingOfThatTurn)
{
    TFormMain &main = startWith(1, 2);
    outcomes = {{3, 90, 3}};
    fakes.drill = [this](const std::string &, TRecNode &, const char *, TRecReport *record) {
        if (!fakes.callsTo("SetRepExec").empty())
            throw std::runtime_error("the module failed");
        record->KindRes = 3;
        record->MarkRes = 90;
        return 3;
    };
    EXPECT_THROW(main.ExecuteLesson(1, 1), std::runtime_error);
    EXPECT_EQ(stores(), std::vector<std::string>{"SetRepExec(1, 1, kind 3, mark 90)"});
    EXPECT_EQ(fakes.record("P", {1, 1}).MarkRes, 90);
}

TEST_F(LessonRunnerTest, TheEntryShowsTheStoredResultAndTakesTheFocus)
{
    TFormMain &main = startWith(1, 2);
    main.show();
    QApplication::setActiveWindow(&main);
    outcomes = {{3, 95, 0}};
    sounds.clear();
    main.ExecuteLesson(1, 2);
    EXPECT_EQ(main.ItemsSec[1]->mark(), QStringLiteral("95%"));
    EXPECT_TRUE(main.ItemsSec[1]->hasFocus());
    EXPECT_FALSE(sounds.empty());
}

} // namespace
