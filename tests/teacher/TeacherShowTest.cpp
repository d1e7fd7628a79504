/*
 * Drives TeacherShow through its modal run, once to a normal close and once with a failing pupil
 * list. The call blocks until that run ends, so whatever must be seen of the live window is queued
 * beforehand and runs inside the modal event loop. The queued step copies what it sees into a
 * local record, then clicks to close, and the expectations read the record after the call returns.
 * A guard built before each call bounds the wait.
 */
#include "BtnImgTransD1QX.h"
#include "ModuleFunctions.h"
#include "U_Teacher.h"
#include "ViewerTest.h"
#include "WindowHandle.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

using TeacherShowTest = ViewerTest;

// Ends a modal run the test could not end itself, so that a fault fails the test
// instead of hanging it.
class ModalRunGuard {
public:
    ModalRunGuard()
    {
        m_timer.setSingleShot(true);
        // A run that ends within ten seconds destroys the guard and its timer with it, so this
        // never fires and the flag stays false.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_hadToEnd = true;
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_timer.start(10000);
    }
    bool hadToEnd() const { return m_hadToEnd; }

private:
    QTimer m_timer;
    bool m_hadToEnd = false;
};

TEST_F(TeacherShowTest, ShowsTheViewerModallyWithoutFrameOverItsHostUntilClosed)
{
    givePupils({{QStringLiteral("Иванов Петя"), QStringLiteral("Pupils\\Ivanov")}});
    fake().addSection(QStringLiteral("Раздел 1"));
    QWidget host;
    const ModalRunGuard guard;

    struct Seen {
        QPointer<TFormTeacher> form;
        Qt::WindowFlags flags;
        Qt::WindowStates state;
        QWidget *parent = nullptr;
        QStringList pupils;
    } seen;
    // Queued before TeacherShow, because nothing after that call runs until the window has closed.
    QTimer::singleShot(0, [&seen] {
        seen.form = qobject_cast<TFormTeacher *>(QApplication::activeModalWidget());
        if (!seen.form)
            return;
        seen.flags = seen.form->windowFlags();
        seen.state = seen.form->windowState();
        seen.parent = seen.form->parentWidget();
        seen.pupils = rowsOf(seen.form->ListBoxUsers);
        // Comes last, since the click ends the run and the form may not outlive it. The point is
        // the middle of a 34 by 28 picture: 34 / 2 = 17 and 28 / 2 = 14.
        QTest::mouseClick(seen.form->BtnImgTransD1QX1, Qt::LeftButton, {}, QPoint(17, 14));
    });

    TeacherShow(platform::handleOf(&host));

    EXPECT_FALSE(guard.hadToEnd());
    // The list stays empty if the cast gave null, and the later checks would then compare
    // defaults.
    ASSERT_FALSE(seen.pupils.isEmpty()) << "the viewer was not the modal window";
    EXPECT_EQ(seen.pupils, QStringList{QStringLiteral("Иванов Петя")});
    EXPECT_TRUE(seen.flags & Qt::FramelessWindowHint);
    // Window types share bits, and Qt::Dialog includes the bit of Qt::Window, so the whole type
    // field is compared instead of one flag.
    EXPECT_EQ(seen.flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(seen.state & Qt::WindowMaximized);
    EXPECT_EQ(seen.parent, &host);
    // Destroyed once its modal run has ended.
    EXPECT_TRUE(seen.form.isNull());
    EXPECT_EQ(fake().callsTo("ReadReport"), std::vector<std::string>{"ReadReport(Pupils\\Ivanov)"});
    EXPECT_TRUE(messages.empty());
}

TEST_F(TeacherShowTest, APupilListThatFailsEndsTheModalRunWithoutAMessage)
{
    givePupils({{QStringLiteral("Иванов Петя"), QStringLiteral("Pupils\\Ivanov")}});
    // A pupil is still given above, so the absence of ReadReport calls comes from this failure and
    // not from an empty list.
    fake().throwing.insert("PupilbaseGetUserList");
    const ModalRunGuard guard;

    TeacherShow(0);

    EXPECT_FALSE(guard.hadToEnd());
    EXPECT_TRUE(fake().callsTo("ReadReport").empty());
    EXPECT_TRUE(messages.empty());
}

} // namespace
