// A pupil's workstation for the tests: saves one exercise's result into a pupil's progress
// through the progress service, again and again, as the course saves a result.
// Usage: progress_saver COURSE_FOLDER PUPIL_FOLDER SECTION EXERCISE FIRST_MARK SAVES

#include "ModuleFunctions.h"
#include "ProgressRecord.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 7)
        return 2;
    QDir::setCurrent(arguments[1]);
    if (DBInit("InitDB.inr", 1) != 0)
        return 3;
    const QByteArray folder = arguments[2].toLocal8Bit();
    const int section = arguments[3].toInt(), exercise = arguments[4].toInt(), first = arguments[5].toInt();
    for (int save = 0; save < arguments[6].toInt(); ++save) {
        if (ReadReport(folder.constData()) != 0)
            return 4;
        SetRepExec(section, exercise, progressRecord(KindResPercentPassed, first + save, 46000));
        try {
            SaveReport(folder.constData());
        } catch (const std::exception &error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 5;
        }
    }
    DBDestroy();
    return 0;
}
