// Another session's save, in the place of another computer's, for the tests of waiting: a
// process of its own that takes a lock and keeps it (refreshed, as every holder does) for a
// time, or until it is killed.
//
//   timed_lock_holder LOCK_FILE MILLISECONDS   prints "held" once it has the lock, releases it
//                                        after that time and prints "released"

#include "FileLock.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    bool ok = false;
    const unsigned long holdFor = arguments.value(2).toULong(&ok);
    if (arguments.size() != 3 || !ok) {
        std::fputs("usage: timed_lock_holder LOCK_FILE MILLISECONDS\n", stderr);
        return 2;
    }
    FileLock lock(arguments[1]);
    if (!lock.lock(std::chrono::seconds(10))) {
        std::fprintf(stderr, "timed_lock_holder: %s\n", qPrintable(lock.error()));
        return 3;
    }
    std::puts("held");
    std::fflush(stdout);
    QThread::msleep(holdFor);
    lock.unlock();
    std::puts("released");
    std::fflush(stdout);
    return 0;
}
