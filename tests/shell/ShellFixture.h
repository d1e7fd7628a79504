#pragma once

#include "FakeModules.h"
#include "MessageBox.h"
#include "ScopedBackend.h"
#include "ShellParts.h"
#include "TemporaryCourse.h"

#include <QColor>
#include <QMap>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// A course folder with every picture the menu and the windows load, each of its own
// plain colour; the fake outside modules; and recorders for message boxes and sounds.
class ShellTest : public ::testing::Test {
public:
    ShellTest();
    ~ShellTest() override;

    // The colour of the picture a course path names, to tell which one an entry shows.
    QColor colourOf(const QString &coursePath) const;

    // A pupil the user dialog will answer with, and a course of `sections` sections.
    void chooseUser(const QString &folder, const QString &name, std::uint8_t orderStrict = 0);
    void writeSettings(const QByteArray &bytes);

    // The main window, made at the first call; and one that has run its start-up sequence.
    FormMainParts form();
    FormMainParts startedForm();
    // The program's prompt dialog, which the fixture makes as the program does at start.
    PromptDialogParts dialog();

    std::string handleOfForm() const;

    TemporaryCourse course;
    FakeModules &fakes;
    std::vector<platform::MessageBoxRequest> boxes;
    std::vector<QString> sounds;
    std::unique_ptr<TFormMain> m_form;
    std::unique_ptr<TDlgOkCancel> m_dialog;

private:
    QMap<QString, QColor> m_colours;
    platform::ScopedBackend<std::function<int(const platform::MessageBoxRequest &)>> m_boxGuard;
    platform::ScopedBackend<std::function<void(const QString &)>> m_soundGuard;
};
