#pragma once

#include "FakeModules.h"
#include "MessageBox.h"
#include "ScopedBackend.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class QListWidget;
class QTableWidget;
class TemporaryCourse;

// The viewer's tests: a course folder holding the viewer's two pictures as the current
// directory, the fake outside modules cleared, and a recorder answering message boxes.
class ViewerTest : public ::testing::Test {
protected:
    struct Pupil {
        QString entry;
        QString folder;
    };

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static FakeModules &fake() { return FakeModules::instance(); }

    // The pupil list of these pupils, entries separated by byte 13, each one known to the
    // user list with its folder.
    static void givePupils(const std::vector<Pupil> &pupils);

    // The colours of the pictures the course folder holds.
    static inline const QColor backgroundColour{10, 60, 140};
    static inline const QColor buttonColour{200, 40, 40};

    std::vector<platform::MessageBoxRequest> messages;

private:
    using MessageBoxBackend = std::function<int(const platform::MessageBoxRequest &)>;
    platform::ScopedBackend<MessageBoxBackend> m_recorder{
        platform::messageBoxBackend(), MessageBoxBackend([this](const platform::MessageBoxRequest &request) {
            messages.push_back(request);
            return platform::MessageBoxOk;
        })};
    static inline TemporaryCourse *s_course = nullptr;
};

std::string cp1251(const QString &text);
QStringList rowsOf(const QListWidget *list);
QStringList columnOf(const QTableWidget *grid, int column);
