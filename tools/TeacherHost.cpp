// The teacher's program: started in the course folder, it opens the course database and
// the user list, shows the results viewer and closes both again.

#include "MessageBox.h"
#include "ModuleFunctions.h"

#include <QApplication>
#include <QDir>

namespace {

void showFailure(const QString &text)
{
    platform::showMessageBox({0, text, QStringLiteral("Error Base"), platform::MessageBoxIconError});
}

QString courseFolder()
{
    return QDir::toNativeSeparators(QDir::currentPath());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TeacherHost"));
    QApplication::setApplicationDisplayName(QStringLiteral("Результаты учеников"));

    if (DBInit("InitDB.inr", 1) != 0) {
        showFailure(QStringLiteral("Не удалось открыть базу упражнений: файл \"InitDB.inr\" в папке \"%1\" "
                                   "не найден или повреждён. Запустите программу из папки курса.")
                        .arg(courseFolder()));
        return 1;
    }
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
