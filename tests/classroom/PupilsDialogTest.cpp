/*
 * Works a PupilsDialog over a temporary course with two pupils, using simulated keys, clicks and
 * direct edits of table cells. Most tests look at both ends of a change: what the table and the
 * status line show, and what UserList.dat holds. The dialog shows the list as it was on opening,
 * so the files must be written before it is built. Events are sent inside the process, and a modal
 * question has to be answered by a timer set beforehand.
 */
#include "PupilsDialog.h"
#include "TemporaryCourse.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Types Russian text as a keyboard with a Russian layout does: one key a letter.
void typeText(QWidget *widget, const QString &text)
{
    // The key code does not name the letter; a line edit inserts the text that the event carries.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(letter), Qt::NoModifier);
}

class PupilsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        course.writeFile(QStringLiteral("UserList.dat"), "# класс 5А\n"
                                                         "Иванов Петя\tПетя Иванов\tPupils\\Ivanov\t0\n"
                                                         "Смирнова Аня\tАня Смирнова\tPupils\\Smirnova\t1\n");
        course.makeFolder(QStringLiteral("Pupils/Ivanov"));
        course.makeFolder(QStringLiteral("Pupils/Smirnova"));
        // Comes after the list and the folders, which the dialog needs on opening.
        dialog = std::make_unique<PupilsDialog>(course.path());
        dialog->show();
    }

    // Reads the cells from top to bottom, so comparing the result also checks the order of the
    // pupils.
    QStringList column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < table()->rowCount(); ++row)
            texts << table()->item(row, column)->text();
        return texts;
    }
    QTableWidget *table() const { return dialog->pupilTable(); }
    // Reads the file again on each call, so a copy taken before an action can be compared with the
    // state after it.
    QByteArray list() const { return course.readFile(QStringLiteral("UserList.dat")); }

    TemporaryCourse course;
    // Declared after course and so destroyed first, while the course object still exists.
    std::unique_ptr<PupilsDialog> dialog;
};

TEST_F(PupilsDialogTest, ShowsTheListAsItIs)
{
    EXPECT_EQ(column(PupilsDialog::KeyColumn), (QStringList{QStringLiteral("Иванов Петя"), QStringLiteral("Смирнова Аня")}));
    EXPECT_EQ(table()->item(1, PupilsDialog::OrderColumn)->checkState(), Qt::Checked);
    EXPECT_EQ(table()->item(0, PupilsDialog::FolderColumn)->text(), QStringLiteral("Pupils\\Ivanov"));
    // Filling the table on opening must not count as a change, although it sets the same cells
    // that a user edits.
    EXPECT_FALSE(dialog->listChanged());
}

TEST_F(PupilsDialogTest, TypingANewPupilAndEnterAddsIt)
{
    typeText(dialog->newKey(), QStringLiteral("Козлов Костя"));
    typeText(dialog->newName(), QStringLiteral("Костя"));
    dialog->newStrictOrder()->setChecked(true);
    // Enter is pressed in the name field, without touching the add button.
    QTest::keyClick(dialog->newName(), Qt::Key_Return);

    EXPECT_EQ(column(PupilsDialog::KeyColumn).last(), QStringLiteral("Козлов Костя"));
    // Rows count from 0, so 2 is the third row: the new pupil is the chosen one.
    EXPECT_EQ(table()->currentRow(), 2);
    EXPECT_TRUE(list().endsWith("Козлов Костя\tКостя\tPupils\\Kozlov_Kostya\t1\n")) << list().toStdString();
    EXPECT_TRUE(dialog->statusLine()->text().contains(QStringLiteral("добавлен")));
    // Emptied after success only; a refused name stays in its field, as the next test checks.
    EXPECT_TRUE(dialog->newKey()->text().isEmpty());
    EXPECT_TRUE(dialog->listChanged());
}

TEST_F(PupilsDialogTest, ARefusedNameIsSaidAndNothingChanges)
{
    const QByteArray before = list();
    typeText(dialog->newKey(), QStringLiteral("Смирнова Аня"));
    QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog->statusLine()->text().contains(QStringLiteral("уже есть в списке"))) << qPrintable(dialog->statusLine()->text());
    EXPECT_EQ(list(), before);
    EXPECT_EQ(table()->rowCount(), 2);
    EXPECT_EQ(dialog->newKey()->text(), QStringLiteral("Смирнова Аня")); // to be corrected, not typed again
}

TEST_F(PupilsDialogTest, SpaceOnTheOrderBoxChangesTheOrderSetting)
{
    // Space acts on the current cell, so the cell with the box must be chosen first.
    table()->setCurrentCell(0, PupilsDialog::OrderColumn);
    QTest::keyClick(table(), Qt::Key_Space);
    // Lets queued events run before the file is read, so a change handled after the key press is
    // seen too.
    QCoreApplication::processEvents();
    EXPECT_TRUE(list().contains("Иванов Петя\tПетя Иванов\tPupils\\Ivanov\t1\n")) << list().toStdString();
    EXPECT_EQ(table()->item(0, PupilsDialog::OrderColumn)->checkState(), Qt::Checked);
}

TEST_F(PupilsDialogTest, AnEditedNameIsWrittenAndABadOneIsRefused)
{
    // Setting the item's text makes the table report a changed item, without an editor being
    // opened.
    table()->item(0, PupilsDialog::NameColumn)->setText(QStringLiteral("Пётр Иванов"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(list().contains("Иванов Петя\tПётр Иванов\tPupils\\Ivanov\t0\n")) << list().toStdString();

    // The first edit was accepted, so this one also shows that a refusal restores the cell from
    // the list.
    table()->item(1, PupilsDialog::NameColumn)->setText(QStringLiteral("Аня/Смирнова"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->statusLine()->text().contains(QStringLiteral("«/»")));
    EXPECT_TRUE(list().contains("Смирнова Аня\tАня Смирнова\tPupils\\Smirnova\t1\n"));
    EXPECT_EQ(table()->item(1, PupilsDialog::NameColumn)->text(), QStringLiteral("Аня Смирнова")); // as the list holds it
}

TEST_F(PupilsDialogTest, DeleteTakesThePupilOffTheListAndSaysWhereTheFolderStays)
{
    table()->setCurrentCell(1, PupilsDialog::KeyColumn);
    // The question comes up inside the key press; it is answered from its own loop.
    QString asked;
    // Must be set before the key press, which does not return until the question is closed. With 0
    // ms it fires as soon as an event loop runs, and that is the question's own loop.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failure here leaves only this function, not the test around it.
        ASSERT_NE(box, nullptr);
        asked = box->text();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QStringLiteral("Убрать"))
                button->click();
        }
    });
    QTest::keyClick(table(), Qt::Key_Delete);
    EXPECT_TRUE(asked.contains(QStringLiteral("«Смирнова Аня»"))) << qPrintable(asked);
    EXPECT_EQ(column(PupilsDialog::KeyColumn), QStringList{QStringLiteral("Иванов Петя")});
    // The whole file is compared: the comment and the other pupil's line must remain as they were.
    EXPECT_EQ(list(), "# класс 5А\nИванов Петя\tПетя Иванов\tPupils\\Ivanov\t0\n");
    EXPECT_TRUE(QDir(course.filePath(QStringLiteral("Pupils/Smirnova"))).exists());
    EXPECT_TRUE(dialog->statusLine()->text().contains(QDir::cleanPath(course.filePath(QStringLiteral("Pupils/Smirnova")))))
        << qPrintable(dialog->statusLine()->text());
}

TEST_F(PupilsDialogTest, SaysOnOpeningWhichPupilsOfTheListAreEasilyConfused)
{
    course.writeFile(QStringLiteral("UserList.dat"), "Иванова Маша\tМаша\tPupils\\Ivanova\t0\n"
                                                     "Петров Вася\tВася\tPupils\\Petrov\t0\n"
                                                     "иванова  маша\tМаша И.\tPupils\\Ivanova_2\t0\n");
    // A second dialog is needed, because the fixture's one was opened before the list was
    // replaced. The two confusable keys differ in the capital letters and in a doubled space, and
    // are quoted exactly as the list has them.
    const PupilsDialog opened(course.path());
    const QString said = opened.statusLine()->text();
    EXPECT_TRUE(said.contains(QStringLiteral("«Иванова Маша» и «иванова  маша»"))) << qPrintable(said);
    EXPECT_FALSE(said.contains(QStringLiteral("Петров"))) << qPrintable(said);
    EXPECT_TRUE(dialog->statusLine()->text().isEmpty()) << "the fixture's list, without such names, says nothing";
}

} // namespace
