// The viewer's detail line on a real X display: once the teacher chooses another pupil or
// another section, the line never keeps the result of the exercise chosen before.

#include "XDisplay.h"

#include "FakeModules.h"
#include "TemporaryCourse.h"
#include "U_Teacher.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using xdisplay::waitUntil;

// The same string names the pupil's folder in usersByEntry and keys the record in setRecord, so
// both uses must stay equal.
const std::string IvanovFolder = "Pupils\\Ivanov";
const std::string SmirnovaFolder = "Pupils\\Smirnova";

// Both pupils have a record under the same key {1, 1}, but with different results, 86 and 40, so
// an 86 on the line can only be Ivanov's.
void giveTwoPupilsAndTwoSections()
{
    FakeModules &fake = FakeModules::instance();
    // The instance is shared by both cases, so what the case before set up has to go first.
    fake.reset();
    fake.userListText = "Ivanov\rSmirnova\r";
    fake.usersByEntry["Ivanov"] = FakeModules::user(QString::fromStdString(IvanovFolder), QStringLiteral("Петя"));
    fake.usersByEntry["Smirnova"] = FakeModules::user(QString::fromStdString(SmirnovaFolder), QStringLiteral("Аня"));
    fake.addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Слова"), 7)});
    fake.addSection(QStringLiteral("Раздел 2"), {FakeModules::exercise(QStringLiteral("Текст"), 15)});
    fake.setRecord(IvanovFolder, {1, 1}, KindResPercentPassed, 86);
    fake.setRecord(SmirnovaFolder, {1, 1}, KindResPercentFailed, 40);
}

// Clicks with the real pointer. visualItemRect gives viewport coordinates, hence the viewport as
// target; the row must exist, since item() returns null otherwise.
void clickRow(QListWidget *list, int row)
{
    xdisplay::clickOn(list->viewport(), list->visualItemRect(list->item(row)).center());
}

TEST(StaleDetailLine, ChoosingAnotherPupilOrSectionNeverLeavesTheLastResultStanding)
{
    struct Case {
        const char *name;
        bool otherPupil; // else the other section of the same pupil
    };
    const Case cases[] = {
        {"another pupil", true},
        {"another section", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the viewer, so the course is destroyed after it.
        TemporaryCourse course;
        giveTwoPupilsAndTwoSections();
        TFormTeacher viewer;
        viewer.show();
        viewer.activateWindow();
        ASSERT_TRUE(waitUntil([&] { return viewer.isActiveWindow(); }));
        // Nothing has been clicked yet: the test relies on the viewer opening with a section of
        // one exercise listed, and item(0, 0) below needs that row.
        ASSERT_EQ(viewer.StrGridSec->rowCount(), 1);

        xdisplay::clickOn(viewer.StrGridSec->viewport(),
                          viewer.StrGridSec->visualItemRect(viewer.StrGridSec->item(0, 0)).center());
        // The result must appear first, or the checks for an empty line would pass without proving
        // anything.
        ASSERT_TRUE(waitUntil([&] { return viewer.LabelRes->text().contains(QStringLiteral("Оценка: 86")); }))
            << "the click on Ivanov's exercise showed no detail";

        if (c.otherPupil)
            clickRow(viewer.ListBoxUsers, 1);
        else
            clickRow(viewer.ListBoxMain, 1);
        // Proves that the click arrived; the row may change before the label does, hence the
        // settling that follows.
        ASSERT_TRUE(waitUntil([&] {
            return c.otherPupil ? viewer.ListBoxUsers->currentRow() == 1 : viewer.ListBoxMain->currentRow() == 1;
        }));
        xdisplay::settle();

        EXPECT_FALSE(viewer.LabelRes->text().contains(QStringLiteral("86")))
            << "the detail line still shows Ivanov's result: " << viewer.LabelRes->text().toStdString();
        // Stricter than the check above: Smirnova's 40 may not appear either, as no exercise of
        // hers has been clicked.
        EXPECT_TRUE(viewer.LabelRes->text().isEmpty()) << viewer.LabelRes->text().toStdString();
    }
}

} // namespace
