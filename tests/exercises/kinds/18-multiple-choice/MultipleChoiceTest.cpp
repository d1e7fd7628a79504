// Drill18, multiple selection, and kind 19 with pictures: by keys and by the mouse, the
// mark, and a question without a right option refused.

#include "DrillCore.h"
#include "ModuleFunctions.h"

#include "ExerciseDriver.h"
#include "ExerciseWindowParts.h"
#include "GradedDriving.h"
#include "GradedModulesTest.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QCheckBox>
#include <QImage>
#include <QToolButton>

// Runs Drill18Show on questions with several options, in words as kind 18 and in pictures as kind
// 19. Options may stand in another order than in the file, so the tests pick them by their text,
// or by number where the text does not matter. A callback marks options in the open window and
// checks or leaves it; the code returned and the fixture's record are examined afterwards. Tests
// that need pictures call writePictures before they run the exercise.
class ChoiceTest : public GradedModulesTest {
protected:
    ChoiceTest()
    {
        // A "?" line opens a question, and the "+" and "-" lines after it are its right and wrong
        // options. The first question has one right option, the second has two, and both have
        // three options in all.
        course.writeFile("Disk2/Choice/choice.txt", "?\tWhere did the family go?\n+\tto the sea\n-\tto the mountains\n"
                                                    "-\tto the village\n"
                                                    "?\tWhat did they do there?\n+\tswam\n+\tate ice cream\n-\tskied\n");
    }
    // Three pictures, and a question about them in pictures.txt.
    void writePictures()
    {
        course.makeFolder("Disk2/Choice/Pictures");
        for (const char *name : {"sea", "train", "snow"}) {
            QImage picture(80, 60, QImage::Format_RGB32);
            picture.fill(Qt::cyan);
            ASSERT_TRUE(
                picture.save(course.filePath(QStringLiteral("Disk2/Choice/Pictures/%1.png").arg(QLatin1String(name)))));
        }
        course.writeFile("Disk2/Choice/pictures.txt",
                         "?\tWhat is good for a trip to the sea?\n+\tthe sea\tPictures\\sea.png\n"
                         "+\ta train\tPictures\\train.png\n-\tsnow\tPictures\\snow.png\n");
    }
    // The file is chosen by the caller, so one fixture serves both the worded questions and those
    // in pictures.
    std::int32_t run(std::uint8_t kind, const char *file, const std::function<void(QDialog *)> &drive)
    {
        const TRecNode n = node(kind, {file});
        return driveExercise([&] { return Drill18Show(0, n, "Disk2\\Choice", &record); }, drive);
    }
};

TEST_F(ChoiceTest, EveryRightOptionMarkedByKeysPasses)
{
    const auto code = run(18, "Disk2\\Choice\\choice.txt", [](QDialog *w) {
        EXPECT_EQ(labelText(w, "Question"), QStringLiteral("Where did the family go?"));
        EXPECT_EQ(focusName(w), QStringLiteral("Option1"));
        markOptionsByKeys(w, {"to the sea"});
        pressKey(w, Qt::Key_PageDown);
        // The wrong "skied" is marked on purpose, to be unmarked below; left ticked, it would
        // spoil the second question.
        markOptionsByKeys(w, {"swam", "ate ice cream", "skied"});
        // Space on an option takes its mark away again.
        for (int number = 1; number <= 3; ++number) {
            auto *option = child<QCheckBox>(w, QStringLiteral("Option%1").arg(number));
            // The option is sought by its text, as its number is not known beforehand.
            if (optionText(option) == u"skied") {
                // The focus is set directly because the number of arrow presses to get there
                // depends on where the option stands.
                option->setFocus();
                pressKey(w, Qt::Key_Space);
                EXPECT_FALSE(option->isChecked());
            }
        }
        EXPECT_EQ(checkByKeys(w), QStringLiteral("Верно 2 из 2 — 100%. Отлично, всё верно!"));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResPercentPassed, 100);
}

TEST_F(ChoiceTest, AQuestionWithOnlyPartOfItsRightOptionsIsWrong)
{
    const auto code = run(18, "Disk2\\Choice\\choice.txt", [](QDialog *w) {
        markOptionsByKeys(w, {"to the sea"});
        pressKey(w, Qt::Key_PageDown);
        // One of the two right options, and nothing wrong: the question still counts as wrong as a
        // whole, so the mark is 1 of 2 and not something between.
        markOptionsByKeys(w, {"swam"});
        EXPECT_TRUE(checkByKeys(w).startsWith(QStringLiteral("Верно 1 из 2 — 50%.")));
        const QString second = resultLines(w).value(1);
        EXPECT_TRUE(second.startsWith(QStringLiteral("2. What did they do there?\nВаш ответ: swam\nВерно: ")))
            << qPrintable(second);
        // Looked for apart from the start of the line, so the test does not depend on the order in
        // which the right options are listed.
        EXPECT_TRUE(second.contains(QStringLiteral("ate ice cream"))) << qPrintable(second);
        leaveBy(w, "ExerciseMenu");
    });
    EXPECT_EQ(code, BackToTheMenu);
    expectResult(KindResPercentFailed, 50);
}

// The options are one group for the keys: the arrows move inside, Space ticks and unticks,
// Enter and the option's number only ever tick. Where Tab takes the keys is tested on an X
// display (tests/keyboard).
TEST_F(ChoiceTest, TheOptionsAreOneGroupForTheKeys)
{
    writePictures();
    // Onward and Back are placeholders in the table below, replaced by the arrow keys of the kind
    // being run. Their values must differ from the real key codes used beside them.
    constexpr int Onward = 0; // the arrow to the next option: ↓ down the words, → along the pictures
    constexpr int Back = 1;   // ↑ up the words, ← along the pictures
    // A step starts from the state the one before it left, so steps cannot be reordered or removed
    // without adjusting those that follow.
    struct Step {
        const char *what;
        int key;
        const char *focus;
        std::vector<int> ticked; // the numbers of the options ticked after the key
    };
    // For example, with option 1 ticked the arrow moves to option 2 and the ticks stay {1}; the
    // digit 3 then moves to option 3 and makes them {1, 3}. Pressing 1 later returns to option 1,
    // which is already ticked, so the ticks do not change.
    const Step steps[] = {
        {"Enter ticks", Qt::Key_Return, "Option1", {1}},
        {"Enter on a ticked option leaves it ticked", Qt::Key_Return, "Option1", {1}},
        {"the keypad's Enter too", Qt::Key_Enter, "Option1", {1}},
        {"Space unticks", Qt::Key_Space, "Option1", {}},
        {"Space ticks", Qt::Key_Space, "Option1", {1}},
        {"an arrow moves without ticking", Onward, "Option2", {1}},
        {"a digit ticks its option and takes the keys there", Qt::Key_3, "Option3", {1, 3}},
        {"the digit again leaves the tick", Qt::Key_3, "Option3", {1, 3}},
        {"no arrow leads past the last option", Onward, "Option3", {1, 3}},
        {"a digit beyond the options does nothing", Qt::Key_4, "Option3", {1, 3}},
        {"the arrow back moves back", Back, "Option2", {1, 3}},
        {"a digit ticks an option behind the keys too", Qt::Key_1, "Option1", {1, 3}},
        {"no arrow leads before the first option", Back, "Option1", {1, 3}},
    };
    struct Kind {
        std::uint8_t kind;
        const char *file;
        int onward;
        int back;
    };
    // The first question of either file has three options, so the same table fits both and 4 is a
    // digit beyond them.
    for (const Kind &k : {Kind{18, "Disk2\\Choice\\choice.txt", Qt::Key_Down, Qt::Key_Up},
                          Kind{19, "Disk2\\Choice\\pictures.txt", Qt::Key_Right, Qt::Key_Left}}) {
        // A new window is opened for each kind, so the table starts again with nothing ticked.
        run(k.kind, k.file, [&](QDialog *w) {
            for (const Step &step : steps) {
                SCOPED_TRACE(testing::Message() << "kind " << int(k.kind) << ": " << step.what);
                pressKey(w, step.key == Onward ? k.onward : step.key == Back ? k.back : step.key);
                EXPECT_EQ(focusName(w), QString::fromLatin1(step.focus));
                // Gathered in rising order of number, as the table lists them, whatever order they
                // were ticked in.
                std::vector<int> ticked;
                for (int number = 1; number <= 3; ++number)
                    if (child<QAbstractButton>(w, QStringLiteral("Option%1").arg(number))->isChecked())
                        ticked.push_back(number);
                EXPECT_EQ(ticked, step.ticked);
            }
            // Leaves without a check: this test is about the keys and not about the mark.
            w->reject();
        });
    }
}

TEST_F(ChoiceTest, PicturesAreChosenByTheMouse)
{
    writePictures();
    const auto code = run(19, "Disk2\\Choice\\pictures.txt", [](QDialog *w) {
        for (int number = 1; number <= 3; ++number) {
            auto *picture = child<QToolButton>(w, QStringLiteral("Option%1").arg(number));
            // A picture that failed to load would leave the button without an icon.
            EXPECT_FALSE(picture->icon().isNull());
            EXPECT_TRUE(picture->text().startsWith(QStringLiteral("%1. ").arg(number)));
            // Clicks the two right pictures wherever they stand and passes over the wrong one.
            if (optionText(picture) != u"snow")
                QTest::mouseClick(picture, Qt::LeftButton);
        }
        QTest::mouseClick(child<QPushButton>(w, "ExerciseCheck"), Qt::LeftButton);
        EXPECT_TRUE(labelText(w, "CheckVerdict").startsWith(QStringLiteral("Верно 1 из 1 — 100%.")));
        QTest::mouseClick(child<QPushButton>(w, "ExerciseNext"), Qt::LeftButton);
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResPercentPassed, 100);
}

TEST_F(ChoiceTest, AQuestionWithNoRightOptionIsNamed)
{
    course.writeFile("Disk2/Choice/choice.txt", "?\tWhere did the family go?\n-\tto the sea\n-\tto the mountains\n");
    const TRecNode n = node(18, {"Disk2\\Choice\\choice.txt"});
    const QString problem = refusal([&] { return Drill18Show(0, n, "Disk2\\Choice", &record); });
    EXPECT_TRUE(problem.contains(QStringLiteral("Файл «Disk2\\Choice\\choice.txt», строка 1: у вопроса нет ни одного верного "
                                                "варианта")))
        << qPrintable(problem);
    expectNoResult();
}
