// A second workstation for the roster's tests: adds pupils named <prefix> 1, <prefix> 2, ...
// to the course folder's list, each by a change of its own.
//   roster_worker COURSE-FOLDER PREFIX COUNT

#include "PupilRoster.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    PupilRoster roster(arguments[1]);
    const int count = arguments[3].toInt();
    for (int i = 1; i <= count; ++i) {
        const auto added = roster.add({arguments[2] + u' ' + QString::number(i), QString(), i % 2 == 0});
        if (!added) {
            std::fprintf(stderr, "%s\n", qPrintable(added.error()));
            return 1;
        }
    }
    return 0;
}
