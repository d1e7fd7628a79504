#pragma once

#include "ClassroomShare.h"
#include "LabRig.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>

// The failures' messages show texts as they read.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// A test on the classroom's server: skipped, saying why, where the rig cannot run (no FUSE,
// not root); failed where it should and did not start.
class ClassroomTest : public testing::Test {
protected:
    void SetUp() override
    {
        const LabRig &rig = LabRig::shared();
        if (!rig.skipReason().isEmpty())
            GTEST_SKIP() << "the classroom's tests need a network folder: " << qPrintable(rig.skipReason());
        ASSERT_TRUE(rig.ready()) << qPrintable(rig.failure());
    }

    static const LabRig &rig() { return LabRig::shared(); }
};

// Waits, looking every millisecond, until `condition` holds or `timeout` has passed.
inline bool waitFor(const std::function<bool()> &condition, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}
