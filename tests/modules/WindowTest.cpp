/*
 * Drives the pupil selection through DBGetDlgDataUser and checks both the returned code and the
 * record it fills. With the dialog shown, the call does not return until it is answered, so
 * select() queues the answer beforehand and the dialog's own event loop runs it. Each test starts
 * from a list of two pupils with MIRVELL_PUPIL unset, because that variable makes the choice in
 * place of the dialog.
 */
#include "ModuleFunctions.h"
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
#include <functional>

namespace {

using common::textOf;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first field is the name MIRVELL_PUPIL is matched with, the second the one shown in
        // the list and put in NameUser. The folder and the strict order flag follow.
        course.writeFile(QStringLiteral("UserList.dat"), "Иванов Петя\tПетя Иванов\tPupils\\Ivanov\t0\n"
                                                         "Смирнова Аня\tАня Смирнова\tPupils\\Smirnova\t1\n");
        ASSERT_EQ(PupilbaseInit("UserList.dat", true), 0);
        qunsetenv("MIRVELL_PUPIL");
    }
    void TearDown() override
    {
        PupilbaseDestroy();
        // A value set by one test would otherwise stay in the process and keep the dialog from
        // opening in the next.
        qunsetenv("MIRVELL_PUPIL");
    }

    // Runs the dialog, answering it with `answer` once it is shown.
    std::int32_t select(std::uint8_t mode, TRecUser &user, const std::function<void(QDialog *)> &answer)
    {
        // The filler is neither zero nor a plausible value, so the checks on the record pass only
        // if the call really wrote those fields.
        std::memset(&user, 0x5A, sizeof user);
        dialogTitle.clear();
        // A zero timer fires only when an event loop runs, which here is the modal dialog's. The
        // references stay valid because select() is still waiting in the call below.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // Title and parent are noted while the dialog is open, since it need not exist once
            // the call has returned.
            dialogTitle = dialog->windowTitle();
            dialogParent = dialog->parentWidget();
            answer(dialog);
        });
        return DBGetDlgDataUser(mode, platform::handleOf(&owner), &user);
    }

    static void chooseRow(QDialog *dialog, int row)
    {
        // The row must be current before OK is clicked, because click() acts at once and the
        // dialog takes the selection as it stands.
        dialog->findChild<QListWidget *>()->setCurrentRow(row);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    }
    static void cancel(QDialog *dialog) { dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click(); }

    TemporaryCourse course;
    QWidget owner;
    QString dialogTitle;
    QWidget *dialogParent = nullptr;
};

TEST_F(WindowTest, ThePupilChosenInTheListFillsTheRecord)
{
    TRecUser user;
    std::vector<QString> shownNames;
    const std::int32_t code = select(0, user, [&](QDialog *dialog) {
        auto *list = dialog->findChild<QListWidget *>();
        for (int i = 0; i < list->count(); ++i)
            shownNames.push_back(list->item(i)->text());
        // Rows count from 0, so row 1 is the second line of the user list. Choosing it shows that
        // the record does not merely take the first pupil.
        chooseRow(dialog, 1);
    });
    EXPECT_FALSE(wnLastError(code));
    EXPECT_EQ(shownNames, (std::vector<QString>{QStringLiteral("Петя Иванов"), QStringLiteral("Аня Смирнова")}));
    EXPECT_EQ(dialogTitle, QStringLiteral("Выбор пользователя"));
    EXPECT_EQ(dialogParent, &owner);
    EXPECT_EQ(textOf(user.NameUser), QStringLiteral("Аня Смирнова"));
    EXPECT_EQ(textOf(user.PathUser), QStringLiteral("Pupils\\Smirnova"));
    EXPECT_EQ(user.OrderStrict, 1);
}

TEST_F(WindowTest, CancelFailsAtStartUpAndKeepsThePupilOnAChange)
{
    TRecUser user;
    EXPECT_TRUE(wnLastError(select(0, user, cancel)));

    ASSERT_FALSE(wnLastError(select(0, user, [](QDialog *d) { chooseRow(d, 0); })));
    // Mode 1 changes an already chosen pupil, hence the choice just before. select() has
    // overwritten the record again, so the name must come from what the module remembers.
    const std::int32_t code = select(1, user, cancel);
    EXPECT_FALSE(wnLastError(code));
    EXPECT_EQ(textOf(user.NameUser), QStringLiteral("Петя Иванов"));
}

TEST_F(WindowTest, ThePupilVariableChoosesAtStartUpWithoutTheList)
{
    TRecUser user;
    std::memset(&user, 0, sizeof user);
    qputenv("MIRVELL_PUPIL", QByteArray("Смирнова Аня"));
    // No window handle is given, as the variable should settle the choice without a dialog.
    EXPECT_FALSE(wnLastError(DBGetDlgDataUser(0, 0, &user)));
    EXPECT_EQ(textOf(user.NameUser), QStringLiteral("Аня Смирнова"));

    // A name that matches nobody must fail with a message on the error stream and not fall back to
    // the list. Capturing starts before the call so that the message is caught.
    qputenv("MIRVELL_PUPIL", QByteArray("Никто"));
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(wnLastError(DBGetDlgDataUser(0, 0, &user)));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("MIRVELL_PUPIL: no pupil"), std::string::npos);
}

TEST_F(WindowTest, AnEmptyUserListIsAFailure)
{
    // Dropping the base that SetUp loaded leaves no pupils to offer. TearDown calls this again, so
    // a repeated call has to be acceptable.
    PupilbaseDestroy();
    TRecUser user;
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(wnLastError(DBGetDlgDataUser(0, 0, &user)));
    ::testing::internal::GetCapturedStderr();
}

} // namespace
