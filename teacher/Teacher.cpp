// The exported entry point of the teacher's results viewer.

#include "ErrorReport.h"
#include "ModuleFunctions.h"
#include "U_Teacher.h"
#include "WindowHandle.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <optional>

namespace {

int applicationArgc = 1;
char applicationName[] = "Teacher";
char *applicationArgv[] = {applicationName, nullptr};

} // namespace

extern "C" std::int32_t TeacherShow(WindowHandle handle)
{
    // A host that is no Qt program has no application object; the viewer then brings its
    // own for the time it is shown.
    std::optional<QApplication> ownApplication;
    if (!QCoreApplication::instance())
        ownApplication.emplace(applicationArgc, applicationArgv);
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        std::fprintf(stderr, "TeacherShow: the host's application object cannot show windows\n");
        return 0;
    }
    // Nothing may leave through the C boundary: an error goes to the standard error report.
    platform::runEventHandler([handle] {
        TFormTeacher form(platform::widgetOf(handle));
        form.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        // The screen's size as well, for a display without a window manager to maximise it.
        form.setGeometry(form.screen()->availableGeometry());
        form.setWindowState(Qt::WindowMaximized);
        form.exec();
    });
    return 0;
}
