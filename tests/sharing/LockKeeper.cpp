// A process that takes a lock and holds it until it is killed, for the tests of stale locks:
//   lockkeeper <lock file>   says "held" on standard output once it holds the lock

#include "FileLock.h"

#include <QCoreApplication>

#include <cstdio>

#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: lockkeeper <lock file>\n");
        return 2;
    }
    FileLock lock(QString::fromLocal8Bit(argv[1]));
    if (!lock.lock()) {
        std::fprintf(stderr, "%s\n", qPrintable(lock.error()));
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
}
