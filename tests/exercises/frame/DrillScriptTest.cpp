/*
 * Checks the two ways a drill module here ends with a result: an outcome read from the script that
 * MIRVELL_DRILL_SCRIPT names, and an outcome picked by the pupil in a window. Both paths fill in
 * the caller's report record, so the tests hand over a record with a known byte pattern and
 * compare it afterwards with a copy taken before the run. The scripted tests share one reading
 * position across modules, which has to be restarted whenever a new script begins. The window
 * tests drive a real dialog through its buttons and read the continue code and the record once it
 * has closed.
 */
#include "DrillCore.h"
#include "DrillScript.h"
#include "ExerciseDriver.h"
#include "ExerciseNode.h"
#include "ModuleFunctions.h"
#include "OutcomeChoice.h"
#include "ShortStringText.h"
#include "TemporaryCourse.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

// A node whose second file name is empty.
TRecNode exerciseNode()
{
    // The window tests create phrases.txt; no test creates missing.txt, so the node has one file
    // that is found and one that is not.
    return exerciseNodeOf(0, QStringLiteral("Синхронный перевод: семья"),
                          {"Disk1\\Unit2\\phrases.txt", "", "Disk1\\Unit2\\missing.txt"});
}

TRecReport patternedRecord()
{
    TRecReport record;
    auto *bytes = reinterpret_cast<std::uint8_t *>(&record);
    // Neighbouring bytes differ and wrap at 256: byte 0 is 5, byte 1 is 18, byte 19 is 252, byte
    // 20 is 9. A stray write to a field is therefore unlikely to go unnoticed, as it could in a
    // zeroed record.
    for (std::size_t i = 0; i < sizeof record; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 13 + 5);
    // The pattern would otherwise leave an arbitrary length here; zero means the record names no
    // recording unless a test sets one.
    record.FileRes1.length = 0;
    return record;
}

// Every byte but the result kind and mark stays as the caller gave it.
void expectOnlyTheResultChanged(const TRecReport &before, const TRecReport &after)
{
    TRecReport expected = before;
    // The two result fields are taken over from the outcome, so they always match here; callers
    // must check their values themselves.
    expected.KindRes = after.KindRes;
    expected.MarkRes = after.MarkRes;
    EXPECT_EQ(std::memcmp(&expected, &after, sizeof after), 0);
}

class DrillScriptTest : public ::testing::Test {
protected:
    void SetUp() override { DrillScript::restart(); }
    void TearDown() override
    {
        // The variable belongs to the whole process, so it is removed before the restart to keep
        // later tests from inheriting this script.
        qunsetenv("MIRVELL_DRILL_SCRIPT");
        DrillScript::restart();
    }
    // Does not restart the reading: a test that changes scripts midway must call restart itself.
    void useScript(const QByteArray &lines)
    {
        course.writeFile(QStringLiteral("script.txt"), lines);
        qputenv("MIRVELL_DRILL_SCRIPT", course.filePath(QStringLiteral("script.txt")).toUtf8());
    }
    TemporaryCourse course;
};

TEST_F(DrillScriptTest, EveryModuleTakesTheNextScriptedOutcome)
{
    course.makeFolder(QStringLiteral("Pupils/Ivanov"));
    // The comment and the blank line yield no outcome, which leaves three outcomes for the four
    // modules run below.
    useScript("# kind mark continue\n3 85 3\n\n2 0 0\n4 40 3\n");
    const TRecReport before = patternedRecord();

    TRecReport first = before;
    EXPECT_EQ(Drill06Show(0, exerciseNode(), "Disk1\\Unit1", &first), 3);
    EXPECT_EQ(first.KindRes, 3);
    EXPECT_EQ(first.MarkRes, 85);
    expectOnlyTheResultChanged(before, first);

    TRecReport second = before;
    // Only this run names a recording, and a RIFF file must exist under that name afterwards; its
    // folder was made above.
    common::setText(second.FileRes1, u"Pupils\\Ivanov\\S2_3.wav");
    EXPECT_EQ(Drill08Show(0, exerciseNode(), "Disk1\\Unit2", &second), 0);
    EXPECT_EQ(second.KindRes, 2);
    EXPECT_EQ(second.MarkRes, 0);
    EXPECT_TRUE(course.readFile(QStringLiteral("Pupils/Ivanov/S2_3.wav")).startsWith("RIFF"));

    // The continue code 0 of the run before does not end the script: this module still gets the
    // third line.
    TRecNode node = exerciseNode();
    TRecReport third = before;
    EXPECT_EQ(Drill16Show(0, &node, "Disk1\\Unit3", &third), 3);
    EXPECT_EQ(third.KindRes, 4);
    EXPECT_EQ(third.MarkRes, 40);

    TRecReport untouched = before;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Drill22Show(0, exerciseNode(), "Disk2", &untouched), 0);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("no outcome left"), std::string::npos);
    EXPECT_EQ(std::memcmp(&untouched, &before, sizeof before), 0);
}

TEST_F(DrillScriptTest, AMalformedLineEndsTheExerciseWithoutAResult)
{
    // Too few fields, too many, a kind that is no number, and a kind of 300, beyond the 255 that a
    // byte holds.
    for (const char *line : {"3 85", "3 85 3 1", "x 85 3", "300 1 3"}) {
        useScript(QByteArray(line) + "\n");
        DrillScript::restart();
        const TRecReport before = patternedRecord();
        TRecReport record = before;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Drill02Show(0, exerciseNode(), "", &record), 0) << line;
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("is not \"KIND MARK CONTINUE\""), std::string::npos) << line;
        EXPECT_EQ(std::memcmp(&record, &before, sizeof before), 0) << line;
    }
}

QPushButton *buttonNamed(QDialog *window, const char *objectName)
{
    return window->findChild<QPushButton *>(QString::fromLatin1(objectName));
}

// The text must match in full; the result is null when no choice bears it.
QRadioButton *choiceNamed(QDialog *window, const QString &text)
{
    for (auto *button : window->findChildren<QRadioButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// A stand-in module lets the pupil choose the outcome it allows.
std::function<std::int32_t(TRecReport *)> standIn(const TRecNode &node, std::vector<DrillOutcome> outcomes)
{
    // The node is captured by reference and must outlive the returned function; the outcomes are
    // copied, so a temporary list will do.
    return [&node, outcomes](TRecReport *record) {
        const DrillModule module = outcomeChoiceModule(QStringLiteral("Drill00"), QStringLiteral("Упражнение"),
                                                       outcomes, false);
        return runDrill(module, 0, node, "Disk1", record);
    };
}

TEST(OutcomeChoice, ThePupilFinishesWithAnOutcomeTheModuleAllows)
{
    TemporaryCourse course;
    course.writeFile(QStringLiteral("Disk1/Unit2/phrases.txt"), "hello");
    struct Case {
        const char *what;
        std::function<std::int32_t(TRecReport *)> show;
        std::function<void(QDialog *)> answer;
        std::int32_t continueCode;
        std::uint8_t kind;
        std::int32_t mark;
    };
    const TRecNode node = exerciseNode();
    const std::vector<DrillOutcome> graded{DrillOutcome::Percentage, DrillOutcome::InstructionOnly};
    // Marks 55 and 60 lie on either side of the pass, giving the failed and the passed kind. The
    // percentage cases touch no choice, since the first outcome listed is already selected;
    // closing the window untouched records it with mark 100.
    const Case cases[] = {
        {"percentage below the pass", standIn(node, graded),
         [](QDialog *w) {
             w->findChild<QSpinBox *>()->setValue(55);
             buttonNamed(w, "ExerciseNext")->click();
         },
         ContinueWithNextExercise, KindResPercentFailed, 55},
        {"percentage passed", standIn(node, graded),
         [](QDialog *w) {
             w->findChild<QSpinBox *>()->setValue(60);
             buttonNamed(w, "ExerciseMenu")->click();
         },
         BackToTheMenu, KindResPercentPassed, 60},
        {"fail", standIn(node, {DrillOutcome::PassFail, DrillOutcome::InstructionOnly}),
         [](QDialog *w) {
             choiceNamed(w, QStringLiteral("Незачет"))->setChecked(true);
             buttonNamed(w, "ExerciseMenu")->click();
         },
         BackToTheMenu, KindResPassFail, 0},
        {"instruction only", standIn(node, graded),
         [](QDialog *w) {
             choiceNamed(w, QStringLiteral("Просмотрена только инструкция"))->setChecked(true);
             buttonNamed(w, "ExerciseNext")->click();
         },
         ContinueWithNextExercise, KindResInstructionOnly, 0},
        {"closed with the first outcome", standIn(node, graded), [](QDialog *w) { w->close(); }, BackToTheMenu,
         KindResPercentPassed, 100},
    };
    for (const Case &c : cases) {
        const TRecReport before = patternedRecord();
        TRecReport record = before;
        EXPECT_EQ(driveExercise([&] { return c.show(&record); }, c.answer), c.continueCode) << c.what;
        EXPECT_EQ(record.KindRes, c.kind) << c.what;
        EXPECT_EQ(record.MarkRes, c.mark) << c.what;
        expectOnlyTheResultChanged(before, record);
    }
}

TEST(OutcomeChoice, ListsTheMaterialFilesAndWhichAreMissing)
{
    TemporaryCourse course;
    course.writeFile(QStringLiteral("Disk1/Unit2/phrases.txt"), "hello");
    TRecReport record = patternedRecord();
    QString materials;
    const TRecNode node = exerciseNode();
    // The labels are read inside the callback, while the window is still open; rejecting it then
    // lets the run return.
    driveExercise([&] { return standIn(node, {DrillOutcome::Viewed})(&record); }, [&](QDialog *w) {
        for (auto *label : w->findChildren<QLabel *>())
            materials += label->text() + u'\n';
        w->reject();
    });
    EXPECT_TRUE(materials.contains(QStringLiteral("• Disk1\\Unit2\\phrases.txt"))) << qPrintable(materials);
    EXPECT_TRUE(materials.contains(QStringLiteral("• (нет файла) Disk1\\Unit2\\missing.txt"))) << qPrintable(materials);
    EXPECT_TRUE(materials.contains(QStringLiteral("Синхронный перевод: семья")));
}

} // namespace
