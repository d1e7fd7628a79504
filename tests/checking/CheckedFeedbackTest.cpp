// What the graded exercises tell the pupil about typed answers, driven through their
// windows: a look-alike letter typed by keys, a word on the Russian layout, the near miss
// and the capitals note in the results, «Далее» before «Проверить», and the question about
// unanswered items.

#include "DrillCore.h"
#include "ModuleFunctions.h"

#include "AudioServer.h"
#include "ExerciseDriver.h"
#include "ExerciseNode.h"
#include "GradedDriving.h"
#include "ScopedBackend.h"
#include "TemporaryCourse.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using SoundRecorder = platform::ScopedBackend<std::function<void(const QString &)>>;

// Each test gets its own course folder with material for two exercises and a record that the
// exercise fills in. The tests drive the window through translate or fillGaps, then look at the
// returned code and the record once it has closed.
class CheckedFeedback : public ::testing::Test {
protected:
    // The sound player is given a function that does nothing, so the windows can ask for sounds
    // without any being played.
    CheckedFeedback() : m_silence(platform::soundPlayerBackend(), [](const QString &) {})
    {
        // Set before a window opens, so that a shuffle gives the same order on each run; the
        // destructor takes it away again, so later tests do not inherit it.
        qputenv("MIRVELL_SHUFFLE_SEED", "12345");
        // Starts as not done with a mark of 0, so a mark such as 100 or 33 seen afterwards was
        // written by the exercise.
        std::memset(&record, 0, sizeof record);
        record.KindRes = KindResNotDone;
        course.writeFile("Disk1/Key/sentences.txt", "Я хожу в школу.\n"
                                                    "Мы навещаем бабушку.\n"
                                                    "Меня зовут Анна.\n");
        course.writeFile("Disk1/Key/key.txt", "I go to school.\n"
                                              "We visit our granny.\n"
                                              "My name is Anna.\n");
        // One sentence with two gaps. Each line of the answers belongs to one gap, in order, and |
        // parts the words it accepts, so the second gap takes either day.
        course.writeFile("Disk1/Gaps/gaps.txt", "We ___ our granny on ___.\n");
        course.writeFile("Disk1/Gaps/answers.txt", "visit\nSunday|Saturday\n");
    }
    ~CheckedFeedback() override { qunsetenv("MIRVELL_SHUFFLE_SEED"); }

    // Runs the translation exercise and hands its window to drive, which ends by leaving it with
    // Escape or «Далее»; the code returned tells which. An ASSERT inside drive ends only that
    // lambda, so the checks after this call still run.
    std::int32_t translate(const std::function<void(QDialog *)> &drive)
    {
        const TRecNode n = exerciseNodeOf(14, QStringLiteral("Перевод"), {"Disk1\\Key\\sentences.txt", "Disk1\\Key\\key.txt"});
        return driveExercise([&] { return Drill14Show(0, n, "Disk1\\Key", &record); }, drive);
    }

    // The same for the gaps exercise, whose two answers belong to one sentence.
    std::int32_t fillGaps(const std::function<void(QDialog *)> &drive)
    {
        const TRecNode n = exerciseNodeOf(15, QStringLiteral("Пропуски"), {"Disk1\\Gaps\\gaps.txt", "Disk1\\Gaps\\answers.txt"});
        return driveExercise([&] { return Drill15Show(0, n, "Disk1\\Gaps", &record); }, drive);
    }

    TemporaryCourse course;
    TRecReport record;

private:
    SoundRecorder m_silence;
};

// Null until the answers have been checked, which the tests also use to show that no check took
// place.
QListWidget *results(QDialog *window)
{
    return window->findChild<QListWidget *>(QStringLiteral("CheckResults"));
}

// Rows count from 0, though their text is numbered from 1. A missing list or row gives an empty
// string, so the test fails on the comparison and does not crash.
QString resultLine(QDialog *window, int row)
{
    QListWidget *list = results(window);
    return list && row < list->count() ? list->item(row)->text() : QString();
}

QLabel *layoutRequest(QDialog *window)
{
    return window->findChild<QLabel *>(QStringLiteral("EnglishLayoutRequest"));
}

// The question about unanswered items while it is shown (once answered, it is closed and
// deleted later).
QMessageBox *unansweredQuestion(QDialog *window)
{
    for (auto *question : window->findChildren<QMessageBox *>(QStringLiteral("UnansweredQuestion"))) {
        if (question->isVisible())
            return question;
    }
    return nullptr;
}

// Goes to the button with Tab and presses it, without reading a verdict, because the question
// about unanswered items may come up first. A failed ASSERT leaves only this helper.
void pressCheck(QDialog *window)
{
    ASSERT_TRUE(tabTo(window, QStringLiteral("ExerciseCheck")));
    pressKey(window, Qt::Key_Return);
}

TEST_F(CheckedFeedback, ALookAlikeLetterTypedByKeysIsRight)
{
    // The two Cyrillic letters are written as escapes because on the screen they cannot be told
    // from the Latin o and c.
    const auto code = translate([](QDialog *w) {
        // «о» and «с» on the Russian layout, the rest on the English one.
        typeAndEnter(w, QStringLiteral("I g\u043E to s\u0441hool."));
        typeAndEnter(w, QStringLiteral("We visit our granny."));
        // The key has "My name is Anna."; the short form must count as the same answer.
        typeAndEnter(w, QStringLiteral("My name's Anna."));
        EXPECT_EQ(checkByKeys(w), QStringLiteral("Верно 3 из 3 — 100%. Отлично, всё верно!"));
        pressKey(w, Qt::Key_Escape);
    });
    EXPECT_EQ(code, BackToTheMenu);
    EXPECT_EQ(record.KindRes, KindResPercentPassed);
    EXPECT_EQ(record.MarkRes, 100);
}

// Follows such an answer both ways: typed again it is right, and left as it is until the check it
// is wrong.
TEST_F(CheckedFeedback, AnAnswerOnTheRussianLayoutWaitsToBeTypedAgain)
{
    const auto code = translate([](QDialog *w) {
        auto *field = w->findChild<QLineEdit *>(QStringLiteral("TranslationAnswer"));
        ASSERT_NE(field, nullptr);
        typeAndEnter(w, QStringLiteral("Ш пщ ещ ысрщщд"));
        ASSERT_NE(layoutRequest(w), nullptr);
        EXPECT_TRUE(layoutRequest(w)->isVisible());
        EXPECT_EQ(layoutRequest(w)->text(), QStringLiteral("Включите английскую раскладку"));
        EXPECT_EQ(labelText(w, "RussianSentence"), QStringLiteral("Я хожу в школу.")) << "Enter kept the sentence";
        EXPECT_EQ(field->text(), QStringLiteral("Ш пщ ещ ысрщщд")) << "the answer is kept";
        // Typed again on the English layout, the request goes.
        field->clear();
        typeText(w, QStringLiteral("I go to school"));
        // Looked at before Enter: typing in English is enough to hide the request.
        EXPECT_FALSE(layoutRequest(w)->isVisible());
        pressKey(w, Qt::Key_Return);
        EXPECT_EQ(labelText(w, "RussianSentence"), QStringLiteral("Мы навещаем бабушку."));
        // Left on the Russian layout until «Проверить», it is wrong.
        typeAndEnter(w, QStringLiteral("Цу мшышу щгк пкфттн"));
        EXPECT_TRUE(layoutRequest(w)->isVisible());
        // Enter would hold this sentence as it held the first, so Page Down moves on and leaves
        // the answer as typed.
        pressKey(w, Qt::Key_PageDown);
        typeAndEnter(w, QStringLiteral("My name is Anna"));
        // Two of three is 66.7 per cent, shown rounded as 67.
        EXPECT_TRUE(checkByKeys(w).startsWith(QStringLiteral("Верно 2 из 3 — 67%.")));
        // After the check the request is gone from the window, and the row of the second sentence
        // carries the advice instead.
        EXPECT_FALSE(layoutRequest(w)->isVisible());
        EXPECT_TRUE(resultLine(w, 1).contains(QStringLiteral("Ответ набран русскими буквами. Включите английскую раскладку.")))
            << qPrintable(resultLine(w, 1));
        pressKey(w, Qt::Key_Escape);
    });
    EXPECT_EQ(code, BackToTheMenu);
}

// Small letters cost nothing and only earn a note, while a word one letter off is still wrong,
// however near. Hence 2 of 3 here, with the second answer the wrong one.
TEST_F(CheckedFeedback, TheResultsMarkANearMissAndNoteSmallCapitals)
{
    const auto code = translate([](QDialog *w) {
        typeAndEnter(w, QStringLiteral("i go to school"));
        typeAndEnter(w, QStringLiteral("We viset our granny."));
        typeAndEnter(w, QStringLiteral("My name is anna"));
        EXPECT_TRUE(checkByKeys(w).startsWith(QStringLiteral("Верно 2 из 3 — 67%.")));
        // A right answer's row has no line with the key, only the note; the wrong one below shows
        // the key as well.
        EXPECT_EQ(resultLine(w, 0),
                  QStringLiteral("1. Я хожу в школу.\nВаш ответ: i go to school\nПишите I и имена с большой буквы."));
        EXPECT_EQ(resultLine(w, 1), QStringLiteral("2. Мы навещаем бабушку.\nВаш ответ: We viset our granny.\n"
                                                   "Верно: We visit our granny.\n"
                                                   "Почти верно: посмотрите на выделенные буквы."));
        EXPECT_TRUE(resultLine(w, 2).endsWith(QStringLiteral("Пишите I и имена с большой буквы.")));
        // Only the differing letter stands out in the rich text of the row.
        const QString rich = results(w)->item(1)->data(Qt::UserRole + 2).toString();
        // Together these two show that the mark opens right after "vis" and closes right after
        // "e", so in "viset" one letter is marked and the final t is not.
        EXPECT_TRUE(rich.contains(QStringLiteral("vis<span"))) << qPrintable(rich);
        EXPECT_TRUE(rich.contains(QStringLiteral(">e</span>t"))) << qPrintable(rich);
        pressKey(w, Qt::Key_Escape);
    });
    EXPECT_EQ(code, BackToTheMenu);
}

// With something typed, the first «Далее» acts as the check and the second one leaves. Both the
// verdict and the record must then hold the one right answer of three, 33 per cent.
TEST_F(CheckedFeedback, NextBeforeCheckShowsTheCheckFirst)
{
    const auto code = translate([](QDialog *w) {
        typeAndEnter(w, QStringLiteral("I go to school"));
        ASSERT_TRUE(tabTo(w, QStringLiteral("ExerciseNext")));
        pressKey(w, Qt::Key_Return);
        ASSERT_TRUE(w->isVisible()) << "the first «Далее» shows the check";
        EXPECT_TRUE(labelText(w, "CheckVerdict").startsWith(QStringLiteral("Верно 1 из 3 — 33%.")));
        EXPECT_NE(results(w), nullptr);
        EXPECT_EQ(unansweredQuestion(w), nullptr) << "«Далее» asks nothing";
        ASSERT_TRUE(tabTo(w, QStringLiteral("ExerciseNext")));
        pressKey(w, Qt::Key_Return);
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    EXPECT_EQ(record.KindRes, KindResPercentFailed);
    EXPECT_EQ(record.MarkRes, 33);
}

// With nothing typed there is nothing to check, so a single press leaves, and the record says that
// only the instruction was seen, not that the exercise was failed.
TEST_F(CheckedFeedback, NextWithoutAnyAnswerGoesOnAtOnce)
{
    const auto code = translate([](QDialog *w) {
        ASSERT_TRUE(tabTo(w, QStringLiteral("ExerciseNext")));
        pressKey(w, Qt::Key_Return);
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    EXPECT_EQ(record.KindRes, KindResInstructionOnly);
}

// The question comes at the first «Проверить» with gaps left; once the pupil has gone back from
// it, the next press checks at once.
TEST_F(CheckedFeedback, CheckWithUnansweredItemsAsksOnce)
{
    const auto code = translate([](QDialog *w) {
        typeAndEnter(w, QStringLiteral("I go to school"));
        pressCheck(w);
        // The press has returned while the question is still up, so it must be shown without
        // waiting for its answer; otherwise the lines below could not reach it.
        QMessageBox *question = unansweredQuestion(w);
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(question->isVisible());
        EXPECT_EQ(question->text(), QStringLiteral("Не все ответы заполнены. Проверить?"));
        // Back to the answers: nothing is checked.
        QTest::keyClick(question, Qt::Key_Escape);
        EXPECT_TRUE(labelText(w, "CheckVerdict").isEmpty());
        EXPECT_EQ(results(w), nullptr);
        // The next «Проверить» checks without asking again.
        pressCheck(w);
        // Two sentences are still empty, so it is the earlier question, not a full set of answers,
        // that keeps it from asking again.
        EXPECT_EQ(unansweredQuestion(w), nullptr);
        EXPECT_TRUE(labelText(w, "CheckVerdict").startsWith(QStringLiteral("Верно 1 из 3 — 33%.")));
        pressKey(w, Qt::Key_Escape);
    });
    EXPECT_EQ(code, BackToTheMenu);
}

TEST_F(CheckedFeedback, CheckAnywayFromTheQuestion)
{
    const auto code = fillGaps([](QDialog *w) {
        typeText(w, QStringLiteral("viset"));
        pressCheck(w);
        QMessageBox *question = unansweredQuestion(w);
        ASSERT_NE(question, nullptr);
        auto *checkAnyway = question->findChild<QPushButton *>(QStringLiteral("CheckAnyway"));
        ASSERT_NE(checkAnyway, nullptr);
        QTest::mouseClick(checkAnyway, Qt::LeftButton);
        // The empty second gap counts in the total: one wrong and one unanswered give 0 of 2.
        EXPECT_TRUE(labelText(w, "CheckVerdict").startsWith(QStringLiteral("Верно 0 из 2 — 0%.")));
        // Beside the gap: the right word and the pupil's with its wrong letter marked.
        const QString beside = labelText(w, "GapRight1");
        // The labels beside the gaps are numbered from 1, and this one holds both words: the right
        // one after the arrow, then the pupil's with the mark after "vis".
        EXPECT_TRUE(beside.startsWith(QStringLiteral("→ visit"))) << qPrintable(beside);
        EXPECT_TRUE(beside.contains(QStringLiteral("vis<span"))) << qPrintable(beside);
        pressKey(w, Qt::Key_Escape);
    });
    EXPECT_EQ(code, BackToTheMenu);
}

// The second gap lists Sunday first and Saturday second. Typing "saturday" shows that a later word
// is accepted too, and that its small letter brings the note without costing the point.
TEST_F(CheckedFeedback, AGapOfAnyListedDayIsRight)
{
    const auto code = fillGaps([](QDialog *w) {
        // Enter goes on to the second gap, so the next word is typed there.
        typeAndEnter(w, QStringLiteral("visit"));
        typeText(w, QStringLiteral("saturday"));
        EXPECT_TRUE(checkByKeys(w).startsWith(QStringLiteral("Верно 2 из 2 — 100%.")));
        // The note on the right answer follows the gap's sentence; no right answer beside it.
        EXPECT_EQ(labelText(w, "GapNote2"), QStringLiteral("Пишите I и имена с большой буквы."));
        EXPECT_TRUE(w->findChild<QLabel *>(QStringLiteral("GapNote2"))->isVisible());
        // The label is there for each gap but stays hidden after a right answer, so the test asks
        // whether it is visible, not whether it exists.
        EXPECT_FALSE(w->findChild<QLabel *>(QStringLiteral("GapRight2"))->isVisible());
        pressKey(w, Qt::Key_Escape);
    });
    EXPECT_EQ(code, BackToTheMenu);
}

} // namespace
