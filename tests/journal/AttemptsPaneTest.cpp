// The attempts pane of the journal: a heading that says whose attempts they are and the
// time spent, each attempt's time, and a key shown in its compact form whose every answer
// opens from the keyboard. The outside modules are the test doubles; the answer log is a
// real file in the pupil's folder.

#include "AnswerLog.h"
#include "AttemptPanel.h"
#include "ClassJournal.h"
#include "FakeModules.h"
#include "TemporaryCourse.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// Checks the pane that shows a pupil's attempts against a small log whose times are offsets from
// one fixed moment, so the expected minutes can be worked out from the fixture. The fixture fills
// the fake course and pupils' list, appends the attempts to a real log and then loads the journal.
// The order matters, as the pane shows what the journal has read. A test picks a cell with
// showCell and reads the heading, the list and the text view.
const QDateTime Ten(QDate(2026, 3, 2), QTime(10, 0));

// An invalid start stands for an attempt whose beginning is not known. The title is the same
// whatever the exercise, so a heading has to be checked against the course's outline, not against
// this text.
Attempt attemptAt(std::int32_t exercise, QDateTime began, QDateTime ended, std::vector<AttemptItem> items = {})
{
    Attempt made;
    made.began = began;
    made.time = ended;
    made.section = 1;
    made.exercise = exercise;
    made.kind = 14;
    made.title = QStringLiteral("Перевод");
    made.result = AttemptResult{KindResPercentFailed, 0};
    made.items = std::move(items);
    return made;
}

class AttemptsPaneTest : public ::testing::Test {
protected:
    AttemptsPaneTest()
    {
        // The fake modules are one instance for the whole process, so what an earlier test put
        // there is cleared first.
        fake().reset();
        fake().userListText = "Ivanov\r";
        fake().usersByEntry["Ivanov"] = FakeModules::user(QStringLiteral("Pupils\\Ivanov"), QStringLiteral("Петя"));
        fake().addSection(QStringLiteral("Семья"), {FakeModules::exercise(QStringLiteral("Перевод"), 14),
                                                    FakeModules::exercise(QStringLiteral("Пропуски"), 15)});
        course.makeFolder(QStringLiteral("Pupils/Ivanov"));
        const AnswerLog log(course.filePath(QStringLiteral("Pupils/Ivanov")));
        // The square brackets choose between two forms and "got" may be left out, which makes 2 ×
        // 2 = 4 accepted answers.
        const AttemptItem sister{QStringLiteral("У меня есть сестра."), QStringLiteral("I has a sister."),
                                 {QStringLiteral("I have got a sister."), QStringLiteral("I have a sister."),
                                  QStringLiteral("I've got a sister."), QStringLiteral("I've a sister.")},
                                 false, {QStringLiteral("I [have|'ve] (got) a sister.")}};
        // Written before the log kept an attempt's start.
        EXPECT_TRUE(log.append(attemptAt(1, QDateTime(), Ten.addSecs(-3600), {sister})));
        // 250 seconds, shown as 4 minutes.
        EXPECT_TRUE(log.append(attemptAt(1, Ten, Ten.addSecs(250), {sister})));
        EXPECT_TRUE(log.append(attemptAt(2, Ten.addSecs(300), Ten.addSecs(900))));
        // The teacher's re-marking of that run: no time of the pupil's.
        Attempt remark = attemptAt(2, QDateTime(), Ten.addSecs(4000));
        // The re-marking names its run by the time that run ended, Ten plus 900 seconds, so the
        // two values must stay equal.
        remark.remarkOf = Ten.addSecs(900);
        EXPECT_TRUE(log.append(remark));
        // Loaded last, when the whole log is on disk.
        journal.load("Ivanov\r");
    }
    static FakeModules &fake() { return FakeModules::instance(); }

    TemporaryCourse course;
    ClassJournal journal;
};

TEST_F(AttemptsPaneTest, TheHeadingNamesThePupilAndTheExerciseWithTheTimeSpent)
{
    AttemptPanel pane(journal);
    // The cell is given as the pupil's row from 0, then section and exercise from 1.
    pane.showCell({0, 1, 1});
    const QString heading = pane.heading()->text();
    EXPECT_TRUE(heading.startsWith(QStringLiteral("<b>Ivanov</b>"))) << heading.toStdString();
    EXPECT_TRUE(heading.contains(QStringLiteral("раздел 1 «Семья», упражнение 1 «Перевод»"))) << heading.toStdString();
    // The section adds 250 and 600 seconds, 850 in all, shown as 14 minutes. The words about
    // earlier uncounted time come from the attempt without a start.
    EXPECT_TRUE(heading.contains(QStringLiteral("на упражнение 4 мин и ранее без учёта, на раздел 14 мин и ранее без учёта")))
        << heading.toStdString();
    ASSERT_EQ(pane.attemptList()->count(), 2);
    // The list shows when the attempt ended, 10:04:10 without its seconds, and puts the newest
    // first.
    EXPECT_TRUE(pane.attemptList()->item(0)->text().startsWith(QStringLiteral("02.03.2026 10:04, 4 мин — ")))
        << pane.attemptList()->item(0)->text().toStdString();
    // With no start known the row gives no duration.
    EXPECT_TRUE(pane.attemptList()->item(1)->text().startsWith(QStringLiteral("02.03.2026 09:00 — ")))
        << pane.attemptList()->item(1)->text().toStdString();

    // The section as a whole: its own time alone.
    pane.showCell({0, 1, 0});
    EXPECT_TRUE(pane.heading()->text().endsWith(QStringLiteral("Время: на раздел 14 мин и ранее без учёта")))
        << pane.heading()->text().toStdString();
    pane.showCell({0, 1, 2});
    // The comma right after the minutes matters: the re-marking has no start either, yet it does
    // not count as uncounted time.
    EXPECT_TRUE(pane.heading()->text().contains(QStringLiteral("на упражнение 10 мин, на раздел")))
        << pane.heading()->text().toStdString();
    // The run and its re-marking are two rows, the later re-marking on top.
    ASSERT_EQ(pane.attemptList()->count(), 2);
    EXPECT_TRUE(pane.attemptList()->item(0)->text().contains(QStringLiteral(", пересчитано учителем")))
        << pane.attemptList()->item(0)->text().toStdString();
}

TEST_F(AttemptsPaneTest, TheKeyShowsInItsCompactFormAndItsEveryAnswerOpensFromTheKeyboard)
{
    AttemptPanel pane(journal);
    // No row is chosen here, so showing the cell must itself put an attempt in the view.
    pane.showCell({0, 1, 1});
    QTextBrowser *view = pane.attemptView();
    EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("I [have|'ve] (got) a sister.")));
    EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("все ответы (4)")));
    // This answer is neither what the pupil typed nor part of the compact form, so it can appear
    // only when the list is open.
    EXPECT_FALSE(view->toPlainText().contains(QStringLiteral("I've a sister.")));

    view->setFocus();
    // Tab moves to the first link in the text and Return follows it.
    QTest::keyClick(view, Qt::Key_Tab);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("I've a sister."))) << view->toPlainText().toStdString();
    EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("свернуть")));

    // Another attempt starts with its lists closed.
    pane.attemptList()->setCurrentRow(1);
    // Going to another row and back makes the view show the first attempt anew.
    pane.attemptList()->setCurrentRow(0);
    EXPECT_FALSE(view->toPlainText().contains(QStringLiteral("I've a sister.")));
}

} // namespace
