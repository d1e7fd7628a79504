// The teacher's program: started in the course folder, it opens the course database and
// the user list, shows the results viewer and closes both again.

#include "MessageBox.h"
#include "MessageCaptions.h"
#include "ModuleFunctions.h"

#include <QApplication>
#include <QDir>

namespace {

void showFailure(const QString &text)
{
    platform::showMessageBox({0, text, ErrorBaseCaption, platform::MessageBoxIconError});
}

QString courseFolder()
{
    return QDir::toNativeSeparators(QDir::currentPath());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // The name is the windows' class for the task bar; a display name would be appended
    // to every window's caption.
    QApplication::setApplicationName(QStringLiteral("MIRVELLTeacher"));
    QGuiApplication::setDesktopFileName(QStringLiteral("mirvell-teacher"));

    if (DBInit("InitDB.inr", 1) != 0)
        return 1; // the course database has said what is wrong and where
    if (PupilbaseInit("UserList.dat", true) != 0) {
        showFailure(QStringLiteral("Не удалось открыть список учеников: файл \"UserList.dat\" в папке \"%1\" "
                                   "не найден или повреждён.")
                        .arg(courseFolder()));
        DBDestroy();
        return 1;
    }
    TeacherShow(0);
    PupilbaseDestroy();
    DBDestroy();
    return 0;
}
