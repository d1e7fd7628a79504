/*
 * Edits UserList.dat through PupilRoster or by hand and checks what the course's module functions
 * then show and return. The fixture writes a list of one pupil, each test calls PupilbaseInit
 * before it asks for anything, and TearDown releases the module again. Choices go through the real
 * modal dialog, which a queued callback reads and confirms; the last test reads the list text
 * directly.
 */
#include "ModuleFunctions.h"
#include "PupilRoster.h"
#include "ShortStringText.h"
#include "TemporaryCourse.h"
#include "WindowHandle.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The course's choice of pupil (the user list and the user-selection dialog, as the shell
// calls them) after the teacher changed the list.
class PupilChoiceTest : public ::testing::Test {
protected:
    // The members are constructed before SetUp runs, so the roster already exists when the list is
    // written.
    void SetUp() override
    {
        course.writeFile(QStringLiteral("UserList.dat"), "# ученики\nИванов Петя\tПетя Иванов\tPupils\\Ivanov\t0\n");
        course.makeFolder(QStringLiteral("Pupils/Ivanov"));
    }
    // The module functions take no object, so what they hold would otherwise carry over into the
    // next test. TearDown also runs after a failed ASSERT.
    void TearDown() override { PupilbaseDestroy(); }

    // Shows the dialog as a change of pupil, notes the names it lists and chooses the last.
    TRecUser chooseTheLastPupil(QStringList &listed)
    {
        TRecUser user;
        std::memset(&user, 0, sizeof user);
        // Queued before the dialog opens, because the call below blocks until it is closed; the
        // callback runs inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto *list = dialog->findChild<QListWidget *>();
            for (int row = 0; row < list->count(); ++row)
                listed << list->item(row)->text();
            list->setCurrentRow(list->count() - 1);
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        EXPECT_FALSE(wnLastError(DBGetDlgDataUser(1, platform::handleOf(&owner), &user)));
        return user;
    }

    // Must stay declared before roster, whose initializer uses its path.
    TemporaryCourse course;
    PupilRoster roster{course.path()};
    QWidget owner;
};

// The change is made before PupilbaseInit. The new folder name follows the key, not the name
// shown: «Козлов Костя» gives Kozlov_Kostya, while the dialog lists «Костя Козлов».
TEST_F(PupilChoiceTest, ACourseStartedAfterAnAddListsTheNewPupil)
{
    ASSERT_TRUE(roster.add({QStringLiteral("Козлов Костя"), QStringLiteral("Костя Козлов"), true}));
    ASSERT_EQ(PupilbaseInit("UserList.dat", true), 0);
    QStringList listed;
    const TRecUser chosen = chooseTheLastPupil(listed);
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Петя Иванов"), QStringLiteral("Костя Козлов")}));
    EXPECT_EQ(common::textOf(chosen.PathUser), QStringLiteral("Pupils\\Kozlov_Kostya"));
    EXPECT_EQ(chosen.OrderStrict, 1);
}

// PupilbaseInit runs once, before the changes, so the dialog can list them only if the file is
// read again. Pupils are renamed and removed by key, and a rename keeps the pupil's place in the
// list.
TEST_F(PupilChoiceTest, ARunningCourseSeesTheChangeAtItsNextChoice)
{
    ASSERT_EQ(PupilbaseInit("UserList.dat", true), 0);
    ASSERT_TRUE(roster.add({QStringLiteral("Козлов Костя"), QStringLiteral("Костя Козлов"), false}));
    ASSERT_TRUE(roster.rename(QStringLiteral("Иванов Петя"), QStringLiteral("Пётр Иванов")));
    QStringList listed;
    const TRecUser chosen = chooseTheLastPupil(listed);
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Пётр Иванов"), QStringLiteral("Костя Козлов")}));
    EXPECT_EQ(common::textOf(chosen.NameUser), QStringLiteral("Костя Козлов"));

    ASSERT_TRUE(roster.remove(QStringLiteral("Козлов Костя")));
    // The helper appends to the list it is given.
    listed.clear();
    chooseTheLastPupil(listed);
    EXPECT_EQ(listed, QStringList{QStringLiteral("Пётр Иванов")});
}

TEST_F(PupilChoiceTest, AListBrokenByHandLeavesTheListReadBefore)
{
    ASSERT_EQ(PupilbaseInit("UserList.dat", true), 0);
    const char *handedOut = PupilbaseGetUserList();
    const std::string before = handedOut;
    // Three fields instead of four, so the line is refused and the earlier text has to be
    // returned.
    course.writeFile(QStringLiteral("UserList.dat"), "Иванов Петя\tПетя Иванов\tPupils\\Ivanov\n");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(std::string(PupilbaseGetUserList()), before);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("строка 1"), std::string::npos);

    // A text handed out before a change stays readable after it.
    course.writeFile(QStringLiteral("UserList.dat"), "Другой\tДругой\tPupils\\Other\t0\n");
    // The text is handed out with one byte to a letter, six for this name, unlike the UTF-8 of the
    // file.
    EXPECT_EQ(std::string(PupilbaseGetUserList()), "\xC4\xF0\xF3\xE3\xEE\xE9");
    EXPECT_EQ(std::string(handedOut), before);
}

} // namespace
