/*
 * Runs LessonRunner against scripted outside modules and checks which exercises start, what the
 * pupil is told and which results are stored. The fixture is itself the seams and the view given
 * to the runner, so prompts, pauses, message boxes and shown results land in its own lists, while
 * calls to the modules are logged as text in the fakes. A table row starts with restart and
 * startWith, then sets records and queues answers, and only then calls run, because the log read
 * afterwards covers the latest run alone. The last test goes through the main window instead and
 * looks at its entries.
 */
#include "ShellFixture.h"

#include "BtnImgItList.h"
#include "CourseModuleSeams.h"
#include "LessonRunner.h"
#include "MessageBox.h"
#include "Pause.h"
#include "ShortStringText.h"
#include "Sound.h"

#include <QApplication>

#include <deque>

namespace {

using namespace std::chrono_literals;

constexpr std::uintptr_t Owner = 42;

// The runner on the program's own seams over the fake outside modules, with the prompts
// answered from a queue and the pauses recorded, and a view that records what each turn
// shows. No window takes part.
class LessonRunnerTest : public ::testing::Test, private CourseModuleSeams, private LessonView {
public:
    // One scripted return of an exercise module: kind and mark are written into the record, and
    // continueCode goes back to the runner, which decides by it whether to go on.
    struct Outcome {
        std::uint8_t kind;
        std::int32_t mark;
        std::int32_t continueCode;
    };
    struct Shown {
        std::int32_t exercise;
        std::uint8_t kind;
        std::int32_t mark;
    };

    LessonRunnerTest()
        : CourseModuleSeams(Owner, [] {}), fakes(FakeModules::instance()),
          m_boxes(platform::messageBoxBackend(), [this](const platform::MessageBoxRequest &request) {
              boxes.push_back(request);
              return platform::MessageBoxOk;
          })
    {
        restart();
    }

    // A fresh course and pupil for the next row of a table.
    void restart()
    {
        // The fakes are held by reference and not owned by the fixture, so whatever an earlier
        // test or row left in them has to go before the script below is installed.
        fakes.reset();
        fakes.drill = [this](const std::string &, TRecNode &, const char *, TRecReport *record) {
            // With the script used up, the module leaves the record as it was handed in and asks
            // for the menu, so a run ends here even when a test queued nothing.
            if (outcomes.empty())
                return BackToTheMenu;
            const Outcome outcome = outcomes.front();
            outcomes.pop_front();
            record->KindRes = outcome.kind;
            record->MarkRes = outcome.mark;
            return outcome.continueCode;
        };
        // Moved in whole: GCC 12 sees an overlap that is not there in a literal's assignment.
        fakes.currentReportFolder = std::string("P");
        // Only what a run records is cleared here. The queues outcomes and promptAnswers keep
        // their leftovers, so a table that depends on them must assign them again in each row.
        prompts.clear();
        boxes.clear();
        shown.clear();
        pauses.clear();
    }

    // A course of `sections` sections of `exercises` exercises of a kind, and the pupil.
    void startWith(int sections, int exercises, std::uint8_t orderStrict = 0, std::uint8_t kind = 6)
    {
        // Sections and exercises are numbered from 1 in titles, records and run, whereas the
        // fakes' lists count from 0: exercise 1 of section 1 is sections[0].exercises[0].
        for (int s = 1; s <= sections; ++s) {
            std::vector<TRecNode> nodes;
            for (int n = 1; n <= exercises; ++n)
                nodes.push_back(FakeModules::exercise(QStringLiteral("Упражнение %1").arg(n), kind, s));
            fakes.addSection(QStringLiteral("Раздел %1").arg(s), nodes);
        }
        // The pupil's folder "P" is the same one set as the current report folder in restart and
        // used as the key in setRecord; the three have to agree for a prepared record to be found.
        pupil = FakeModules::user(QStringLiteral("P"), QStringLiteral("Петя"), orderStrict);
    }

    LessonOutcome run(std::int32_t section, std::int32_t exercise,
                      LessonExtent extent = LessonExtent::WhileTheModuleAsks)
    {
        // Only the call log is emptied. Stored records stay, so a second run in the same test
        // builds on the results of the first, while stores and modulesRun report the new run
        // alone.
        fakes.calls.clear();
        // The bases are private, so the conversion to the runner's two interfaces works only
        // inside the class; tests therefore go through this method.
        LessonSeams &seams = *this;
        LessonView &view = *this;
        return LessonRunner(seams, view).run(section, exercise, pupil, extent);
    }

    std::vector<std::string> stores() const { return fakes.callsTo("SetRepExec"); }
    // Sees exercises of kind 6 only, the default of startWith. Kind 9 is played by Drill02Show,
    // which the tests that use it look up themselves.
    std::vector<std::string> modulesRun() const { return fakes.callsTo("Drill06Show"); }

    FakeModules &fakes;
    TRecUser pupil{};
    std::vector<std::pair<PromptForm, QString>> prompts;
    // Taken from the front, one for each prompt. An unscripted prompt is answered with OK, so a
    // test about refusing must queue PromptCancel.
    std::deque<int> promptAnswers;
    std::vector<std::chrono::milliseconds> pauses;
    std::deque<Outcome> outcomes;
    std::vector<platform::MessageBoxRequest> boxes;
    std::vector<Shown> shown;

private:
    int prompt(PromptForm form, const QString &text) override
    {
        prompts.push_back({form, text});
        if (promptAnswers.empty())
            return PromptOk;
        const int answer = promptAnswers.front();
        promptAnswers.pop_front();
        return answer;
    }
    void pause(std::chrono::milliseconds duration) override { pauses.push_back(duration); }
    void showExerciseResult(std::int32_t exercise, const TRecReport &stored) override
    {
        // Kind and mark are copied out at the moment of the call, so later changes to the record
        // cannot alter what a test finds here.
        shown.push_back({exercise, stored.KindRes, stored.MarkRes});
    }

    // Declared last and so destroyed first: the replaced message box backend is gone before the
    // list of boxes that its lambda writes to.
    platform::ScopedBackend<std::function<int(const platform::MessageBoxRequest &)>> m_boxes;
};

const QString SectionLocked = QStringLiteral("Этот раздел станет доступным \rтолько после выполнения \rпредыдущего.");
const QString ExerciseLocked = QStringLiteral("Это упражнение станет доступным \rтолько после выполнения \rпредыдущего.");

TEST_F(LessonRunnerTest, TheUnlockingRulesHoldOnlyInStrictOrder)
{
    struct Case {
        const char *what;
        // Only the value 1 locks anything. Rows with 0 and with 2 run exercise 2 of section 2
        // although nothing before it is done.
        std::uint8_t orderStrict;
        std::int32_t section, exercise;
        std::uint8_t previousSection, previousExercise;
        QString notice; // empty: the exercise runs
    };
    // The two locks differ in what opens them. A failed previous section keeps the next one shut,
    // but a failed or merely viewed exercise opens its successor; having seen only the instruction
    // does not.
    const Case cases[] = {
        {"free order 0", 0, 2, 2, KindResNotDone, KindResNotDone, {}},
        {"free order 2", 2, 2, 2, KindResNotDone, KindResNotDone, {}},
        {"first of all", 1, 1, 1, KindResNotDone, KindResNotDone, {}},
        {"previous section open", 1, 2, 1, KindResPercentFailed, KindResNotDone, SectionLocked},
        {"previous section completed", 1, 2, 1, KindResPercentPassed, KindResNotDone, {}},
        {"previous exercise not done", 1, 2, 2, KindResPercentPassed, KindResNotDone, ExerciseLocked},
        {"previous exercise only its instruction", 1, 2, 2, KindResPercentPassed, KindResInstructionOnly, ExerciseLocked},
        {"previous exercise failed", 1, 2, 2, KindResPercentPassed, KindResPercentFailed, {}},
        {"previous exercise viewed", 1, 2, 2, KindResPercentPassed, KindResViewed, {}},
    };
    for (const Case &c : cases) {
        restart();
        startWith(2, 2, c.orderStrict);
        // Exercise number 0 holds the result of the section as a whole. For section 2, exercise 2
        // the two calls fill {1, 0}, the previous section, and {2, 1}, the previous exercise.
        fakes.setRecord("P", {c.section - 1, 0}, c.previousSection, 90);
        // For a first exercise this lands on {section, 0}, the record of the section being
        // entered, which is left not done in those rows and must not block the run.
        fakes.setRecord("P", {c.section, c.exercise - 1}, c.previousExercise, 50);
        run(c.section, c.exercise);
        if (c.notice.isEmpty()) {
            EXPECT_TRUE(prompts.empty()) << c.what;
            // Exactly one, because the empty script sends the run back to the menu after its first
            // exercise.
            EXPECT_EQ(modulesRun().size(), 1u) << c.what;
        } else {
            ASSERT_EQ(prompts.size(), 1u) << c.what;
            EXPECT_EQ(prompts[0].first, PromptForm::OkOnly) << c.what;
            EXPECT_EQ(prompts[0].second, c.notice) << c.what;
            // A locked exercise ends the turn before its module starts, and nothing is written, so
            // the attempt leaves no trace in the pupil's results.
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
        // One answer for each probe of the drives; an empty one means the disk was not found. With
        // "", "", "D:" the first two probes each lead to a prompt answered OK, and the third lets
        // the exercise run.
        std::deque<std::string> answers;
        std::deque<int> promptAnswers;
        std::size_t prompts;
        bool runs;
    };
    const Case cases[] = {
        {"found at once", {"C:"}, {}, 0, true},
        {"found after two requests", {"", "", "D:"}, {PromptOk, PromptOk}, 2, true},
        {"given up", {"", ""}, {PromptOk, PromptCancel}, 2, false},
        {"closed", {""}, {PromptCancel}, 1, false},
    };
    for (const Case &c : cases) {
        restart();
        startWith(1, 1, 0);
        fakes.sections[0].exercises[0].NumDisk = 12;
        fakes.diskAnswers = c.answers;
        promptAnswers = c.promptAnswers;
        run(1, 1);
        ASSERT_EQ(prompts.size(), c.prompts) << c.what;
        for (const auto &prompt : prompts) {
            EXPECT_EQ(prompt.first, PromptForm::OkCancel) << c.what;
            EXPECT_EQ(prompt.second, QStringLiteral("Вставьте MIRVELL English диск 12")) << c.what;
        }
        // The first probe must carry both the owner given to the seams and the disk number of the
        // exercise.
        EXPECT_EQ(fakes.callsTo("MediaprobeData").front(), "MediaprobeData(" + std::to_string(Owner) + ", 12)");
        EXPECT_EQ(modulesRun().size(), c.runs ? 1u : 0u) << c.what;
        // The script is empty, so the module changes nothing in its record, and yet a run that
        // reached it stores that record. Giving up the disk stores nothing.
        EXPECT_EQ(stores().empty(), !c.runs) << c.what;
    }
}

TEST_F(LessonRunnerTest, TheModuleAsksForTheNextExerciseButNeverPastTheSection)
{
    startWith(2, 3);
    // Both outcomes ask for the next exercise, the second one from exercise 3, the last of its
    // section; that request has to be dropped.
    outcomes = {{KindResPercentFailed, 40, ContinueWithNextExercise}, {KindResPercentFailed, 50, ContinueWithNextExercise}};
    run(1, 2);
    EXPECT_EQ(modulesRun().size(), 2u); // exercises 2 and 3, then the section ends
    EXPECT_EQ(stores(), (std::vector<std::string>{"SetRepExec(1, 2, kind 4, mark 40)", "SetRepExec(1, 3, kind 4, mark 50)"}));
    // One pause for each of the two exercises, the last included. They are recorded and not waited
    // for, so the test takes no real time.
    EXPECT_EQ(pauses, (std::vector<std::chrono::milliseconds>{200ms, 200ms}));
    // Section 2 exists in this course, so the run could have gone there; not even its nodes may be
    // read.
    EXPECT_TRUE(fakes.callsTo("GetNodeExec(2,").empty());

    outcomes = {{KindResPercentPassed, 90, BackToTheMenu}};
    run(1, 1);
    EXPECT_EQ(modulesRun().size(), 1u);
}

TEST_F(LessonRunnerTest, ARunOfOneExerciseEndsWhenItsModuleReturnsAndCountsOnlyModulesThatRan)
{
    using Extent = LessonExtent;
    struct Case {
        const char *what;
        Extent extent;
        // In the strict row exercise 1 is not done, so exercise 2 is refused and the count stays
        // at 0.
        std::uint8_t orderStrict;
        std::uint8_t kind;
        std::deque<std::string> diskAnswers;
        std::int32_t exercise;
        std::size_t modulesRun;
        std::int32_t exercisesRun;
    };
    const Case cases[] = {
        {"the menu's run goes on while asked", Extent::WhileTheModuleAsks, 0, 6, {}, 1, 3, 3},
        {"one exercise, though the module asks for the next", Extent::OneExercise, 0, 6, {}, 1, 1, 1},
        {"one exercise, the section's last", Extent::OneExercise, 0, 6, {}, 3, 1, 1},
        {"one exercise, its disk given up", Extent::OneExercise, 0, 6, {"", ""}, 2, 0, 0},
        {"one exercise, locked in strict order", Extent::OneExercise, 1, 6, {}, 2, 0, 0},
        {"one exercise built on a recording never made", Extent::OneExercise, 0, 9, {}, 2, 0, 0},
    };
    for (const Case &c : cases) {
        restart();
        startWith(1, 3, c.orderStrict, c.kind);
        // Every exercise refers to exercise 1. The rows of kind 6 run regardless, while kind 9
        // needs the recording made there and is turned away without it.
        for (TRecNode &node : fakes.sections[0].exercises)
            node.RefExec = 1;
        fakes.diskAnswers = c.diskAnswers;
        // One refusal is enough for the disk row: the first failed probe prompts, Cancel ends the
        // run, and the second empty answer is left unused.
        promptAnswers = {PromptCancel};
        // Enough for the longest row, exercises 1 to 3. The rows limited to one exercise get the
        // same request to go on and must ignore it.
        outcomes = {{KindResViewed, 0, ContinueWithNextExercise}, {KindResViewed, 0, ContinueWithNextExercise},
                    {KindResViewed, 0, ContinueWithNextExercise}};
        const LessonOutcome outcome = run(1, c.exercise, c.extent);
        const std::string module = "Drill" + std::string(c.kind == 6 ? "06" : "02") + "Show";
        EXPECT_EQ(fakes.callsTo(module).size(), c.modulesRun) << c.what;
        // Counts modules that were really started, so a turn ended by a lock, a missing disk or a
        // missing recording adds nothing.
        EXPECT_EQ(outcome.exercisesRun, c.exercisesRun) << c.what;
    }
}

// An exercise that plays what the pupil recorded in an earlier one, with nothing recorded
// there, sends the pupil to that one by its title and ends the run, before the disk is
// asked for; in strict order the order rule speaks first.
TEST_F(LessonRunnerTest, AnExerciseOnARecordingNotMadeSendsThePupilToRecordFirst)
{
    const TemporaryCourse course;
    // The only recording that exists. Records name it with a backslash, P\S1_1.wav, and it still
    // has to be found; P\S2_1.wav in the second row names a file that was not written.
    course.writeFile(QStringLiteral("P/S1_1.wav"), "RIFF");
    const QString recordFirst = QStringLiteral("Сначала запишите фразы в упражнении «Упражнение 1».");
    struct Case {
        const char *what;
        std::uint8_t orderStrict;
        std::uint8_t earlierKind;
        const char16_t *earlierRecording;
        QString earlierTitle;
        QString notice; // empty: the exercise runs
    };
    // What decides is the file and not the kind of result: instruction only with an existing file
    // runs, viewed without a file does not. Without a title the earlier exercise is named by its
    // number.
    const Case cases[] = {
        {"never done", 0, KindResNotDone, u"", QStringLiteral("Упражнение 1"), recordFirst},
        {"left before a phrase was kept", 0, KindResInstructionOnly, u"P\\S2_1.wav", QStringLiteral("Упражнение 1"),
         recordFirst},
        {"an earlier exercise without a title", 0, KindResNotDone, u"", QString(),
         QStringLiteral("Сначала запишите фразы в упражнении 1.")},
        {"recorded", 0, KindResInstructionOnly, u"P\\S1_1.wav", QStringLiteral("Упражнение 1"), {}},
        {"strict order, never done", 1, KindResNotDone, u"", QStringLiteral("Упражнение 1"), ExerciseLocked},
        {"strict order, done without a recording", 1, KindResViewed, u"", QStringLiteral("Упражнение 1"), recordFirst},
    };
    for (const Case &c : cases) {
        restart();
        startWith(1, 3, c.orderStrict);
        common::setText(fakes.sections[0].exercises[0].Title, c.earlierTitle);
        // Only exercise 2 depends on a recording. Exercise 3 keeps kind 6, so modulesRun shows
        // whether the run went past exercise 2.
        fakes.sections[0].exercises[1].KindExec = 9;
        fakes.sections[0].exercises[1].RefExec = 1;
        fakes.setRecord("P", {1, 1}, c.earlierKind, 0);
        // Added to the record that setRecord has just made, since that call takes only a kind and
        // a mark.
        common::setText(fakes.reports["P"][{1, 1}].FileRes1, c.earlierRecording);
        outcomes = {{KindResViewed, 0, ContinueWithNextExercise}, {KindResViewed, 0, ContinueWithNextExercise}};
        const LessonOutcome outcome = run(1, 2);
        if (c.notice.isEmpty()) {
            EXPECT_TRUE(prompts.empty()) << c.what;
            EXPECT_EQ(fakes.callsTo("Drill02Show").size(), 1u) << c.what;
            // Exercise 2 and then exercise 3, as the first outcome asks to go on.
            EXPECT_EQ(outcome.exercisesRun, 2) << c.what;
            continue;
        }
        ASSERT_EQ(prompts.size(), 1u) << c.what;
        EXPECT_EQ(prompts[0].first, PromptForm::OkOnly) << c.what;
        // Line breaks are turned into blanks on both sides, so the wording is compared and not the
        // places where the text was broken.
        EXPECT_EQ(QString(prompts[0].second).replace(u'\r', u' '), QString(c.notice).replace(u'\r', u' ')) << c.what;
        EXPECT_TRUE(fakes.callsTo("Drill02Show").empty()) << c.what;
        EXPECT_TRUE(modulesRun().empty()) << c.what << ": the run went on to the next exercise";
        EXPECT_TRUE(fakes.callsTo("MediaprobeData").empty()) << c.what;
        EXPECT_TRUE(stores().empty()) << c.what;
        EXPECT_EQ(outcome.exercisesRun, 0) << c.what;
    }
}

TEST_F(LessonRunnerTest, AnUnknownKindIsReportedAndTheRunGoesOn)
{
    // Values outside the known kinds: zero, the first one above the last kind, and the largest a
    // byte can hold.
    for (const int kind : {0, LastExerciseKind + 1, 255}) {
        restart();
        startWith(1, 2);
        fakes.sections[0].exercises[0].KindExec = kind;
        // A single outcome is enough, because no module is called for exercise 1 and so exercise 2
        // takes it.
        outcomes = {{KindResPercentFailed, 10, BackToTheMenu}};
        run(1, 1);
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
    // An equal mark, 75 over 75, is stored without a question. For 74 the question is whether to
    // keep the old mark, so OK leaves 75 and Cancel stores 74.
    for (const Case &c : {Case{75, {}, false, 75}, Case{74, {PromptOk}, true, 75}, Case{74, {PromptCancel}, true, 74}}) {
        restart();
        startWith(1, 2);
        fakes.setRecord("P", {1, 1}, KindResPercentPassed, 75);
        outcomes = {{KindResPercentPassed, c.newMark, BackToTheMenu}};
        promptAnswers = c.answer;
        run(1, 1);
        ASSERT_EQ(prompts.size(), c.asked ? 1u : 0u) << c.newMark;
        if (c.asked) {
            EXPECT_EQ(prompts[0].second,
                      QStringLiteral("Ранее Вы получили за это упражнение\rболее высокую оценку.\rОставить прежнюю оценку?"));
        }
        EXPECT_EQ(fakes.record("P", {1, 1}).MarkRes, c.shownMark);
        // The exercise's entry shows the stored result.
        ASSERT_EQ(shown.size(), 1u) << c.newMark;
        EXPECT_EQ(shown[0].exercise, 1) << c.newMark;
        EXPECT_EQ(shown[0].mark, c.shownMark) << c.newMark;
    }
}

TEST_F(LessonRunnerTest, TheSectionIsCompletedWhenNoExerciseIsUnfinished)
{
    startWith(1, 2);
    fakes.setRecord("P", {1, 1}, KindResPercentPassed, 80);
    outcomes = {{KindResPercentPassed, 85, BackToTheMenu}};
    LessonOutcome outcome = run(1, 2);
    // The section's own result is stored last, as exercise 0. Its mark is the mean of the
    // exercises with halves rounded to the even number: 80 and 85 give 82.5, hence 82.
    EXPECT_EQ(stores().back(), "SetRepExec(1, 0, kind 3, mark 82)");
    ASSERT_TRUE(outcome.completedSection.has_value());
    EXPECT_EQ(outcome.completedSection->KindRes, KindResPercentPassed);
    EXPECT_EQ(outcome.completedSection->MarkRes, 82); // the section's entry shows it

    outcomes = {{KindResPercentPassed, 87, BackToTheMenu}}; // completing again recomputes
    run(1, 2);
    // 87 is above the stored 85 and replaces it without a question; 80 and 87 give 83.5, which
    // rounds to 84.
    EXPECT_EQ(stores().back(), "SetRepExec(1, 0, kind 3, mark 84)");

    outcomes = {{KindResPercentFailed, 30, BackToTheMenu}}; // a failed grade is not stored over 87 without asking; asked, OK keeps it
    run(1, 2);
    EXPECT_EQ(stores().back(), "SetRepExec(1, 0, kind 3, mark 84)");
}

TEST_F(LessonRunnerTest, ASectionOfPassAndFailOnlyIsCompletedAllTheSame)
{
    startWith(1, 2);
    fakes.setRecord("P", {1, 1}, KindResPassFail, 1);
    outcomes = {{KindResPassFail, 0, BackToTheMenu}};
    run(1, 2);
    // Marks of 1 and 0 make 50, the share of passes in percent and not the mean of the raw marks.
    // A failed exercise of this kind does not hold the section open, unlike a failed percentage.
    EXPECT_EQ(stores().back(), "SetRepExec(1, 0, kind 3, mark 50)");
}

TEST_F(LessonRunnerTest, AnExerciseLeftFailedKeepsTheSectionOpen)
{
    startWith(1, 2);
    fakes.setRecord("P", {1, 1}, KindResPercentPassed, 90);
    outcomes = {{KindResPercentFailed, 40, BackToTheMenu}};
    const LessonOutcome outcome = run(1, 2);
    // The list is compared whole, so a stored result for exercise 0 would show up here as well.
    EXPECT_EQ(stores(), std::vector<std::string>{"SetRepExec(1, 2, kind 4, mark 40)"});
    EXPECT_FALSE(outcome.completedSection.has_value());
}

TEST_F(LessonRunnerTest, AModuleThatRaisesEndsTheRunAndStoresNothingOfThatTurn)
{
    startWith(1, 2);
    fakes.drill = [this](const std::string &, TRecNode &, const char *, TRecReport *record) {
        // The log was emptied when the run began, so it holds a store only once exercise 1 is
        // finished: the first call succeeds and the second one throws.
        if (!fakes.callsTo("SetRepExec").empty())
            throw std::runtime_error("the module failed");
        record->KindRes = KindResPercentPassed;
        record->MarkRes = 90;
        return ContinueWithNextExercise;
    };
    EXPECT_THROW(run(1, 1), std::runtime_error);
    // The exception passes through the runner to the caller. The result of exercise 1, stored
    // before the failure, stays, and exercise 2 leaves nothing.
    EXPECT_EQ(stores(), std::vector<std::string>{"SetRepExec(1, 1, kind 3, mark 90)"});
    EXPECT_EQ(fakes.record("P", {1, 1}).MarkRes, 90);
}

// The window applies what a run shows: the exercise's entry takes the stored result and
// the focus, which enters it, and the section's entry the section's new mark.
TEST_F(ShellTest, ExecuteLessonRefreshesTheEntriesAndFocusesTheExercise)
{
    fakes.addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("A"), 6),
                                                 FakeModules::exercise(QStringLiteral("B"), 6)});
    chooseUser(QStringLiteral("P"), QStringLiteral("Петя"));
    // With exercise 1 already passed, passing exercise 2 completes the section, which is what
    // gives the section's entry its mark.
    fakes.setRecord("P", {1, 1}, KindResPercentPassed, 80);
    fakes.drill = [](const std::string &, TRecNode &, const char *, TRecReport *record) {
        record->KindRes = KindResPercentPassed;
        record->MarkRes = 95;
        return BackToTheMenu;
    };
    // Drops the real pauses for the length of this test; the fixture that records them is not in
    // use here.
    platform::ScopedBackend<std::function<void(std::chrono::milliseconds)>> noWait(platform::pauseBackend(),
                                                                                  [](std::chrono::milliseconds) {});
    const FormMainParts main = startedForm();
    main.window.show();
    // Qt reports keyboard focus only for widgets of the active window, so without this the focus
    // check below would fail.
    QApplication::setActiveWindow(&main.window);
    // Starting the form may already have made sounds; only those caused by the lesson are to
    // count.
    sounds.clear();
    main.ExecuteLesson(1, 2);
    // The entries count from 0, so index 1 is exercise 2.
    EXPECT_EQ(main.ItemsSec[1]->mark(), QStringLiteral("95%"));
    EXPECT_TRUE(main.ItemsSec[1]->hasFocus());
    EXPECT_FALSE(sounds.empty());
    EXPECT_EQ(main.ItemsMain[0]->mark(), QStringLiteral("88%")); // 80 and 95, rounded to even
}

} // namespace
