// The entry point of the end-to-end tests: they drive the installed course's programs on
// the X display that tests/support/with-xvfb starts, from a plain Qt program of their own.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("The end-to-end tests need an X display; run them through tests/support/with-xvfb.\n", stderr);
        return 2;
    }
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
