// The teacher's viewer on a real X display without a window manager: the keyboard comes
// back to it after its message box.

#include "XDisplay.h"

#include "FakeModules.h"
#include "TemporaryCourse.h"
#include "U_Teacher.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using xdisplay::waitUntil;

TEST(ViewerOnTheDesktop, AfterTheMessageBoxTheKeyboardWorksInTheViewerAgain)
{
    TemporaryCourse course;
    FakeModules &fake = FakeModules::instance();
    fake.reset();
    fake.userListText = "Ivanov\rSmirnova\r";
    fake.usersByEntry["Ivanov"] = FakeModules::user(QStringLiteral("Pupils\\Ivanov"), QStringLiteral("Петя"));
    fake.usersByEntry["Smirnova"] = FakeModules::user(QStringLiteral("Pupils\\Smirnova"), QStringLiteral("Аня"));
    fake.unreadableReportFolders.insert("Pupils\\Smirnova");
    fake.addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Текст"), 2)});

    TFormTeacher viewer;
    viewer.show();
    viewer.activateWindow(); // TeacherShow shows it modally, which activates it
    ASSERT_TRUE(waitUntil([&] { return viewer.isActiveWindow(); }));
    viewer.ListBoxUsers->setFocus();

    // The message box comes up inside the click; it is answered with Enter from its own loop.
    bool answered = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isActiveWindow() || answered)
            return;
        answered = true;
        xdisplay::pressKey(QStringLiteral("Return"));
    });
    watch.start(50);
    xdisplay::clickOn(viewer.ListBoxUsers->viewport(),
                      viewer.ListBoxUsers->visualItemRect(viewer.ListBoxUsers->item(1)).center());
    ASSERT_TRUE(waitUntil([&] { return answered && !QApplication::activeModalWidget(); }));
    watch.stop();

    ASSERT_TRUE(waitUntil([&] { return viewer.isActiveWindow(); })) << "the viewer did not get the keyboard back";
    fake.calls.clear();
    xdisplay::pressKey(QStringLiteral("Up"));
    EXPECT_TRUE(waitUntil([&] { return !fake.callsTo("ReadReport").empty(); }))
        << "a key in the pupil list did nothing";
    EXPECT_EQ(fake.callsTo("ReadReport"), std::vector<std::string>{"ReadReport(Pupils\\Ivanov)"});
}

} // namespace
