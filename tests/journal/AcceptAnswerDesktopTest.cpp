// «Засчитать этот ответ» on a real X display, by keys alone: the link reached with Tab, each
// question answered as a teacher answers it, Enter and Escape refusing. The outside modules
// are the test doubles; the course is a copy of the sample and its key a real file.

#include "XDisplay.h"

#include "AnswerLog.h"
#include "AttemptPanel.h"
#include "ClassJournal.h"
#include "FakeModules.h"
#include "TemporaryCourse.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// Relative to the course folder and written with forward slashes for course.readFile; it belongs
// to section 3, exercise 5, the exercise of the logged attempt below.
const QString KeyFile = QStringLiteral("Disk1/Unit3/Key/key.txt");

// The constructor makes a class of one pupil whose stored mark and last logged attempt agree at
// 50%, so that accepting the one missed answer takes both to 100%.
class AcceptAnswerDesktop : public ::testing::Test {
protected:
    AcceptAnswerDesktop()
    {
        course.copyFrom(QStringLiteral(MIRVELL_SAMPLE_DIR));
        // The double is a single instance that outlives the fixture, so whatever an earlier test
        // stored in it has to go before this pupil is set up.
        fake().reset();
        fake().userListText = "Ivanov\r";
        fake().usersByEntry["Ivanov"] = FakeModules::user(QStringLiteral("Pupils\\Ivanov"), QStringLiteral("Петя"));
        fake().setRecord("Pupils\\Ivanov", {3, 5}, KindResPercentFailed, 50);
        Attempt attempt;
        attempt.time = QDateTime(QDate(2026, 12, 1), QTime(10, 0));
        attempt.section = 3;
        attempt.exercise = 5;
        attempt.kind = 14;
        attempt.title = QStringLiteral("Переведите предложения на английский");
        attempt.result = AttemptResult{KindResPercentFailed, 50};
        // One right item of two gives the 50% above. With the second accepted it is two of two,
        // the "50% → 100%" the questions are expected to quote.
        attempt.items = {{QStringLiteral("Меня зовут Анна."), QStringLiteral("My name is Anna."), {QStringLiteral("—")}, true},
                         {QStringLiteral("Мне одиннадцать лет."), QStringLiteral("I'm eleven years."), {QStringLiteral("—")}, false}};
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and gtest
        // does not allow that in a constructor.
        EXPECT_TRUE(AnswerLog(course.filePath(QStringLiteral("Pupils/Ivanov"))).append(attempt));
        journal.load("Ivanov\r");
        keyBefore = course.readFile(KeyFile);
    }
    static FakeModules &fake() { return FakeModules::instance(); }

    // The pane with the attempt shown and the keyboard on its first link, the answer's own.
    void showTheAttempt(AttemptPanel &pane)
    {
        pane.resize(900, 500);
        pane.show();
        ASSERT_TRUE(xdisplay::giveKeyboard(&pane));
        // The last two numbers are the section and exercise set on the logged attempt; another
        // pair would not bring that attempt up.
        pane.showCell({0, 3, 5});
        ASSERT_TRUE(pane.attemptView()->toPlainText().contains(QStringLiteral("Засчитать этот ответ")));
        pane.attemptView()->setFocus();
        xdisplay::keys(QStringLiteral("Tab"));
    }
    static QString questionText()
    {
        // With no modal box, or one of another type, the text comes back empty, so the caller's
        // check on the wording fails instead of a null pointer being followed.
        const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        return box ? box->text() : QString();
    }
    // Tabs to the button of the question (the style decides where it stands) and presses it.
    static void pressButton(const QString &text)
    {
        // Focus is looked at before Tab is sent, so a button that already has it is pressed at
        // once. After four looks without a match the failure names the button.
        for (int tab = 0; tab < 4; ++tab) {
            const auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
            if (button && button->text() == text) {
                xdisplay::keys(QStringLiteral("space"));
                return;
            }
            xdisplay::keys(QStringLiteral("Tab"));
        }
        ADD_FAILURE() << "no button " << text.toStdString();
    }

    TemporaryCourse course;
    ClassJournal journal;
    QByteArray keyBefore;
};

TEST_F(AcceptAnswerDesktop, EnterOnEachQuestionAddsTheAnswerAndReMarksThePupil)
{
    AttemptPanel pane(journal);
    showTheAttempt(pane);
    QStringList questions;
    // Each handler is set before the key press that brings up the box it answers, so the nesting
    // follows the order of the questions: add to the key, re-mark, then the closing report.
    xdisplay::whenModal([&] {
        questions << questionText();
        xdisplay::whenModal([&] {
            questions << questionText();
            xdisplay::whenModal([&] {
                questions << questionText();
                xdisplay::keys(QStringLiteral("Return"));
            });
            pressButton(QStringLiteral("Пересчитать"));
        });
        pressButton(QStringLiteral("Добавить в ключ"));
    });
    xdisplay::keys(QStringLiteral("Return"));
    // Waiting for three questions also makes the indexes 0 to 2 below valid; waiting for the last
    // box to go means the work behind it is over.
    ASSERT_TRUE(xdisplay::waitUntil([&] { return questions.size() == 3 && !QApplication::activeModalWidget(); }));

    EXPECT_TRUE(questions[0].contains(QStringLiteral("Добавить ответ «I'm eleven years.» в ключ"))) << qPrintable(questions[0]);
    EXPECT_TRUE(questions[1].contains(QStringLiteral("Ivanov: 50% → 100%"))) << qPrintable(questions[1]);
    EXPECT_TRUE(questions[2].contains(QStringLiteral("Ivanov: 50% → 100%"))) << qPrintable(questions[2]);
    // The new variant joins the existing line behind a tab, before the line break.
    EXPECT_TRUE(course.readFile(KeyFile).contains("I am eleven (years old).\tI'm eleven years.\n"));
    EXPECT_EQ(fake().record("Pupils\\Ivanov", {3, 5}).MarkRes, 100);
    const AnswerLogReading log = AnswerLog(course.filePath(QStringLiteral("Pupils/Ivanov"))).read();
    // Re-marking appends a second attempt and keeps the first; the new one is told apart by its
    // remarkOf.
    ASSERT_EQ(log.attempts.size(), 2u);
    EXPECT_TRUE(log.attempts.back().remarkOf.isValid());
}

TEST_F(AcceptAnswerDesktop, EnterOrEscapeOnTheFirstQuestionLeavesTheKeyAsItWas)
{
    // Both keys run on one fixture, which works only because a refusal changes nothing: the second
    // round starts from the same key and the same mark of 50.
    for (const char *key : {"Return", "Escape"}) {
        SCOPED_TRACE(key);
        AttemptPanel pane(journal);
        showTheAttempt(pane);
        bool asked = false;
        xdisplay::whenModal([&] {
            asked = true;
            xdisplay::keys(QString::fromLatin1(key));
        });
        xdisplay::keys(QStringLiteral("Return"));
        // Without the flag the wait could end before the box has appeared, when no modal widget is
        // active yet.
        ASSERT_TRUE(xdisplay::waitUntil([&] { return asked && !QApplication::activeModalWidget(); }));
        EXPECT_EQ(course.readFile(KeyFile), keyBefore);
        EXPECT_EQ(fake().record("Pupils\\Ivanov", {3, 5}).MarkRes, 50);
    }
}

} // namespace
