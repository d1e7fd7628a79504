// The sections' due dates: set in the journal by keys through its small dialog, kept in
// the course folder's DueDates.txt, shown in the grid («!», the tooltips) and by the filter
// «Не сдано к сроку», as of a today before or after the date; a malformed file is told and
// never overwritten; a date another computer set shows without a restart.

#include "DueDateDialog.h"
#include "DueDatesFile.h"
#include "FakeModules.h"
#include "JournalModel.h"
#include "JournalScratch.h"
#include "JournalWindow.h"
#include "ScopedBackend.h"
#include "Today.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

// Chosen to fall between the pupils' last days below: Early finishes on 5 March and Late on 12
// March, while Behind never finishes.
const QDate Due(2026, 3, 10);

// The constructor builds one course for every test: section 1 with two exercises, section 2 with
// one, and three pupils who each stand differently against the due date. A test that opens a
// window calls setToday first, so that the journal judges the dates by the test's day and not by
// the clock's.
class DueDatesTest : public ::testing::Test {
protected:
    DueDatesTest()
    {
        // The order of these calls gives the sections their numbers, 1 and then 2. The progress
        // keys below and the first field of a DueDates.txt line rely on it.
        FakeModules::instance().addSection(QStringLiteral("Семья"), {FakeModules::exercise(QStringLiteral("Текст"), 14),
                                                                      FakeModules::exercise(QStringLiteral("Слова"), 2)});
        FakeModules::instance().addSection(QStringLiteral("Дом"), {FakeModules::exercise(QStringLiteral("Текст"), 14)});
        for (const char *pupil : {"Behind", "Early", "Late"})
            scratch.addPupil(pupil);
        // Exercise 1 is passed and exercise 2 has no record, nor has the section itself, so this
        // pupil has one cell with a mark and one that can become overdue.
        scratch.writeProgress("Behind", {{{1, 1}, storedOn(KindResPercentPassed, 90, 4)}});
        // The key {1, 0} holds the section's own result, and {1, 1} and {1, 2} those of its
        // exercises. The last argument is the day in March 2026.
        scratch.writeProgress("Early", {{{1, 0}, storedOn(KindResPercentPassed, 90)},
                                        {{1, 1}, storedOn(KindResPercentPassed, 90, 4)},
                                        {{1, 2}, storedOn(KindResViewed, 0, 5)}});
        // Exercise 1 was done in time, on the 4th. Only the 12th, the day of exercise 2, makes the
        // whole section late.
        scratch.writeProgress("Late", {{{1, 0}, storedOn(KindResPercentPassed, 80)},
                                       {{1, 1}, storedOn(KindResPercentPassed, 80, 4)},
                                       {{1, 2}, storedOn(KindResViewed, 0, 12)}});
    }

    // The lambda takes the day by value because it is called long after this function has
    // returned. emplace destroys an earlier replacement before it builds the next, so a test may
    // call this repeatedly.
    void setToday(QDate day) { today.emplace(platform::todayBackend(), [day] { return day; }); }
    // The raw bytes, so that comments, tabs and line ends are compared too.
    QByteArray dueDatesFile() const { return scratch.course.readFile(QStringLiteral("DueDates.txt")); }
    // Presses the window's button and answers its dialog from the dialog's own loop.
    static void answerDueDateDialog(JournalWindow &window, const std::function<void(DueDateDialog &)> &answer)
    {
        bool answered = false;
        // Queued before the click, because click() does not return while the modal dialog is open.
        // The zero timer fires inside the dialog's own loop, and the locals captured by reference
        // are still alive there.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<DueDateDialog *>(QApplication::activeModalWidget());
            // A failed ASSERT leaves only this lambda. The flag then stays false, and the check
            // after the click fails as well.
            ASSERT_NE(dialog, nullptr);
            answered = true;
            answer(*dialog);
            // Without the reject a refused dialog would keep its loop running, and the click below
            // would never return.
            if (dialog->isVisible()) // refused: it stays open until closed
                dialog->reject();
        });
        window.dueDateButton()->click();
        EXPECT_TRUE(answered);
    }
    // Matches by the beginning of the text, since the name's cell can carry a remark after the
    // name. Rows move with sorting and filtering, so look the row up again after either; -1 means
    // the pupil is not shown.
    static int rowOf(const QAbstractItemModel *model, const char *pupil)
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString().startsWith(QString::fromLatin1(pupil)))
                return row;
        }
        return -1;
    }
    static QString tip(const QAbstractItemModel *model, int row, int column)
    {
        return model->index(row, column).data(Qt::ToolTipRole).toString();
    }
    // Takes the whole text of the names' cells in the order shown, so a comparison also fails on
    // an extra row or on a remark after a name.
    static QStringList shownPupils(const QAbstractItemModel *model)
    {
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data().toString();
        return names;
    }

    JournalScratch scratch;
    // Empty until setToday is called. Declared after the scratch course, it is destroyed before
    // it.
    std::optional<platform::ScopedBackend<std::function<QDate()>>> today;
};

TEST_F(DueDatesTest, SetByKeysKeptInTheFileAndShownInTheGridAndTheFilter)
{
    // Five days after the due date, so an uncompleted section is overdue and not merely pending.
    setToday(QDate(2026, 3, 15));
    JournalWindow window;
    window.load();
    EXPECT_FALSE(window.dueDateButton()->isEnabled()) << "the whole course has no due date";
    // Entry 0 is the whole course, and entry 1 is section 1.
    window.sectionChoice()->setCurrentIndex(1);
    ASSERT_TRUE(window.dueDateButton()->isEnabled());

    answerDueDateDialog(window, [](DueDateDialog &dialog) {
        QDateEdit *field = dialog.dateField();
        field->setFocus();
        field->setSelectedSection(QDateTimeEdit::DaySection); // as a Tab into the field leaves it
        // Digits alone are enough: the field steps on by itself once a part is full, so 10, 03 and
        // 2026 land in day, month and year.
        QTest::keyClicks(field, QStringLiteral("10032026"));
        QTest::keyClick(field, Qt::Key_Return);
        // Checked here, inside the answer, because the helper closes any dialog that is still open
        // afterwards.
        EXPECT_FALSE(dialog.isVisible()) << qPrintable(dialog.problemLine()->text());
    });
    // There was no file before, so the heading comment is written along with the first date. The
    // file has the date as year-month-day, while the button below shows it as day.month.year.
    EXPECT_EQ(dueDatesFile(), QByteArray("# Сроки сдачи разделов: номер раздела, табуляция, дата ГГГГ-ММ-ДД\n1\t2026-03-10\n"));
    EXPECT_EQ(window.dueDateButton()->text(), QStringLiteral("Срок с&дачи: 10.03.2026…"));

    // In the section: who has not completed it by the date is marked in every cell not passed.
    const QAbstractItemModel *grid = window.grid()->model();
    // In a section's view column 0 holds the names, and columns 1 and 2 hold exercises 1 and 2.
    const int behind = rowOf(grid, "Behind");
    EXPECT_EQ(grid->index(behind, 1).data().toString(), QStringLiteral("90%")) << "passed: nothing left to do here";
    EXPECT_EQ(grid->index(behind, 2).data().toString(), QStringLiteral("!"));
    EXPECT_TRUE(tip(grid, behind, 2).contains(QStringLiteral("! Срок сдачи раздела 10.03.2026 прошёл, а раздел не выполнен.")));
    EXPECT_TRUE(tip(grid, behind, 0).contains(QStringLiteral("прошёл, а раздел не выполнен"))) << qPrintable(tip(grid, behind, 0));
    EXPECT_TRUE(tip(grid, rowOf(grid, "Early"), 0).contains(QStringLiteral("Раздел выполнен в срок (10.03.2026).")));
    // The day told is the latest among the exercises, 12 March, and not the 4 March of exercise 1.
    EXPECT_TRUE(tip(grid, rowOf(grid, "Late"), 0)
                    .contains(QStringLiteral("Раздел выполнен после срока 10.03.2026: последнее упражнение сдано 12.03.2026.")))
        << qPrintable(tip(grid, rowOf(grid, "Late"), 0));
    EXPECT_TRUE(grid->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString().endsWith(QStringLiteral("Срок сдачи раздела: 10.03.2026")));

    window.overdueFilter()->setChecked(true);
    // Late is left out as well: the filter asks who still owes the section, not who handed it in
    // after the date.
    EXPECT_EQ(shownPupils(grid), QStringList{QStringLiteral("Behind")});

    // The whole course: the section's cell says it, the other section has no date.
    window.sectionChoice()->setCurrentIndex(0);
    // The filter outlives the change of view. With Behind as the only row, the checks below can
    // use row 0 directly.
    EXPECT_EQ(shownPupils(grid), QStringList{QStringLiteral("Behind")});
    EXPECT_EQ(grid->index(0, 1).data().toString(), QStringLiteral("!"));
    // Section 2 has no line in the file, so its state is None although Behind has done nothing
    // there.
    EXPECT_EQ(grid->index(0, 2).data(JournalModel::DueRole).toInt(), static_cast<int>(DueState::None));
    // Late's row has to come back before its tooltip can be looked up.
    window.overdueFilter()->setChecked(false);
    EXPECT_TRUE(tip(grid, rowOf(grid, "Late"), 1).contains(QStringLiteral("после срока 10.03.2026")));
}

TEST_F(DueDatesTest, ADateNotYetPassedIsNoDelayAndItsDayIsStillInTime)
{
    scratch.course.writeFile(QStringLiteral("DueDates.txt"), "1\t2026-03-10\n");
    struct Row {
        const char *name;
        QDate today;
        const char *behindCell; // the section's cell of the pupil who has not completed it
        QStringList overdue;    // the pupils the filter leaves
    };
    // The due day itself still counts as in time: on 10 March the cell is empty, and on 11 March
    // it shows the mark.
    const Row rows[] = {
        {"the week before", QDate(2026, 3, 3), "", {}},
        {"on the day", Due, "", {}},
        {"the day after", Due.addDays(1), "!", {QStringLiteral("Behind")}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        setToday(row.today);
        // A new window for each row, so that the file is judged by that row's day and no filter
        // setting is carried over.
        JournalWindow window;
        window.load();
        const QAbstractItemModel *grid = window.grid()->model();
        EXPECT_EQ(grid->index(rowOf(grid, "Behind"), 1).data().toString(), QString::fromUtf8(row.behindCell));
        window.overdueFilter()->setChecked(true);
        EXPECT_EQ(shownPupils(grid), row.overdue);
    }
}

TEST_F(DueDatesTest, AMalformedFileIsToldAndNeverOverwritten)
{
    // The first line is a correct comment and the fault is in the second, so the message must
    // count comment lines too.
    const QByteArray malformed = "# сроки 7 «Б»\n1\t10.03.2026\n";
    scratch.course.writeFile(QStringLiteral("DueDates.txt"), malformed);
    setToday(QDate(2026, 3, 15));
    JournalWindow window;
    window.load();
    const QString expected = QStringLiteral("Файл сроков «%1», строка 2: «10.03.2026» — не дата вида ГГГГ-ММ-ДД.")
                                 .arg(scratch.course.filePath(QStringLiteral("DueDates.txt")));
    // isHidden is asked because the window is never shown: isVisible would be false for its
    // children whatever their own state.
    EXPECT_FALSE(window.dueDatesProblem()->isHidden());
    EXPECT_EQ(window.dueDatesProblem()->text(), expected);

    window.sectionChoice()->setCurrentIndex(1);
    answerDueDateDialog(window, [&](DueDateDialog &dialog) {
        // The date is left as the dialog offers it: the refusal comes from the state of the file,
        // not from what was entered.
        dialog.saveButton()->click();
        EXPECT_TRUE(dialog.isVisible()) << "a refused date closes nothing";
        EXPECT_EQ(dialog.problemLine()->text(), expected + QStringLiteral(" Срок не записан: исправьте файл в текстовом редакторе."));
    });
    EXPECT_EQ(dueDatesFile(), malformed);

    // Mended in an editor, the file is read again at the journal's next look.
    scratch.course.writeFile(QStringLiteral("DueDates.txt"), "# сроки 7 «Б»\n1\t2026-03-10\n");
    // The same window with section 1 still chosen: refresh alone must clear the message and bring
    // the date to the button and the grid.
    window.refresh();
    EXPECT_TRUE(window.dueDatesProblem()->isHidden());
    EXPECT_EQ(window.dueDateButton()->text(), QStringLiteral("Срок с&дачи: 10.03.2026…"));
    EXPECT_EQ(window.grid()->model()->index(rowOf(window.grid()->model(), "Behind"), 2).data().toString(), QStringLiteral("!"));
}

TEST_F(DueDatesTest, TakenAwayItsLineGoesAndTheRestOfTheFileStays)
{
    // The comment and the line of section 2 are there to show that removing section 1 touches
    // neither.
    scratch.course.writeFile(QStringLiteral("DueDates.txt"), "# сроки 7 «Б»\n1\t2026-03-10\n2\t2026-04-01\n");
    setToday(QDate(2026, 3, 15));
    JournalWindow window;
    window.load();
    window.sectionChoice()->setCurrentIndex(1);
    answerDueDateDialog(window, [](DueDateDialog &dialog) {
        EXPECT_EQ(dialog.dateField()->date(), Due);
        dialog.removeButton()->click();
    });
    EXPECT_EQ(dueDatesFile(), QByteArray("# сроки 7 «Б»\n2\t2026-04-01\n"));
    EXPECT_EQ(window.dueDateButton()->text(), QStringLiteral("Срок с&дачи…"));
    EXPECT_EQ(window.grid()->model()->index(rowOf(window.grid()->model(), "Behind"), 2).data().toString(), QString());
}

TEST_F(DueDatesTest, AChangeWaitsForTheOtherComputersLockAndSaysSo)
{
    const QString folder = scratch.course.path();
    // The temporary DueDatesFile serves only to tell the lock's path; the test then holds that
    // lock itself, in the part of the other program.
    QLockFile held(DueDatesFile(folder).lockFile());
    ASSERT_TRUE(held.tryLock());
    using namespace std::chrono_literals;
    // A short limit on the wait, since the first set below has to run it out before it fails.
    DueDatesFile file(folder, 200ms);
    const auto set = file.set(1, Due);
    ASSERT_FALSE(set);
    EXPECT_TRUE(set.error().startsWith(QStringLiteral("Сроки сейчас меняет другая программа на этом компьютере")))
        << qPrintable(set.error());
    // The refusal came before anything was written, so not even an empty file is left.
    EXPECT_FALSE(QFile::exists(file.fileName()));
    held.unlock();
    // The same object is used again: a refused change does not stop a later one.
    ASSERT_TRUE(file.set(1, Due)) << "the lock let go";
    EXPECT_EQ(file.read().value(), (std::map<std::int32_t, QDate>{{1, Due}}));
}

} // namespace
