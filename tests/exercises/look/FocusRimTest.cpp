// Every control that takes the keys shows it by a rim in the focus colour, and loses the rim
// with the keys: in every module, on the demo course's material, by real keys on an X
// display, at the course's own size and larger (the same tests run at both scales); in the
// graded modules also once the answers are checked, the checked answer fields among them.

#include "ExerciseStyle.h"
#include "ModuleEntries.h"
#include "NodeVariant.h"

#include "ExerciseDriver.h"
#include "ExerciseNode.h"
#include "ScopedBackend.h"
#include "SoundPlayer.h"
#include "TemporaryCourse.h"
#include "XDisplay.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>

namespace {

using xdisplay::waitUntil;

struct Module {
    std::uint8_t kind;
    const char *variant;
    bool graded; // has «Проверить»
};

void PrintTo(const Module &module, std::ostream *out)
{
    *out << "kind " << int(module.kind) << ' ' << module.variant;
}

// One exercise of every module and of every variant; kinds that one module runs alike
// share a row.
const Module Modules[] = {
    {1, "", false}, {2, "", false}, {5, "", false},          {6, "", false},  {7, "", true},
    {8, "", false}, {14, "", true}, {14, "dictation", true}, {15, "", true},  {16, "", true},
    {18, "", true}, {19, "", true}, {20, "", true},          {22, "", false},
};

void key(const QString &name)
{
    xdisplay::pressKey(name);
    xdisplay::settle();
    QTest::qWait(30); // the window's answer to the key, before the next look
}

// Tab from where the keys are now round the window's stops once: each shows its rim while
// it has the keys and loses it with them.
void expectEveryStopShowsItsRim(const char *when)
{
    QWidget *first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr) << "nothing has the keys " << when;
    QStringList stops;
    for (int step = 0; step < 40; ++step) {
        QWidget *stop = QApplication::focusWidget();
        if (!stop || (step > 0 && stop == first))
            break;
        stops << stop->objectName();
        const int withKeys = xdisplay::colourAtTheEdges(stop, exerciseStyle::sun());
        key(QStringLiteral("Tab"));
        if (QApplication::focusWidget() == stop) {
            ADD_FAILURE() << "Tab stays on " << stop->objectName().toStdString() << " " << when;
            break;
        }
        EXPECT_GT(withKeys, 2 * xdisplay::colourAtTheEdges(stop, exerciseStyle::sun()) + 20)
            << stop->objectName().toStdString() << " (" << stop->metaObject()->className() << ") shows no focus rim "
            << when;
    }
    EXPECT_GT(stops.size(), 1) << when;
}

// Gives some answer by keys, whatever the module: a digit chooses or is typed, Space takes a
// word or lifts a tile that → moves and Space puts down.
void answerSomething()
{
    for (const char *name : {"1", "space", "Right", "space"})
        key(QString::fromLatin1(name));
}

// «Проверить» by keys; when answers are left empty, the pupil checks all the same.
void checkAsAnsweredByKeys(QDialog *window)
{
    auto *check = window->findChild<QPushButton *>(QStringLiteral("ExerciseCheck"));
    ASSERT_TRUE(check && check->isEnabled()) << "«Проверить» is not there to press";
    for (int i = 0; i < 40 && QApplication::focusWidget() != check; ++i)
        key(QStringLiteral("Tab"));
    ASSERT_EQ(QApplication::focusWidget(), check);
    key(QStringLiteral("Return"));
    auto *verdict = window->findChild<QWidget *>(QStringLiteral("CheckVerdict"));
    if (verdict && verdict->isVisible())
        return;
    QPushButton *anyway = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        anyway = window->findChild<QPushButton *>(QStringLiteral("CheckAnyway"));
        return anyway && anyway->isVisible();
    })) << "neither a verdict nor the question about empty answers came";
    // The display has no window manager to hand the keys to the question and back.
    ASSERT_TRUE(xdisplay::giveKeyboard(anyway->window()));
    for (int i = 0; i < 5 && QApplication::focusWidget() != anyway; ++i)
        key(QStringLiteral("Tab"));
    ASSERT_EQ(QApplication::focusWidget(), anyway);
    key(QStringLiteral("space"));
    ASSERT_TRUE(waitUntil([&] { return verdict && verdict->isVisible(); })) << "no verdict";
    ASSERT_TRUE(xdisplay::giveKeyboard(window));
}

class FocusRim : public ::testing::TestWithParam<Module> {
protected:
    FocusRim() : m_silence(platform::soundPlayerBackend(), [](const QString &) {})
    {
        course.copyFrom(QStringLiteral(MIRVELL_DEMO_DIR));
        QFile file(course.filePath(QStringLiteral("InitDB.inr")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        m_courseFile = QJsonDocument::fromJson(file.readAll()).object();
    }

    // Runs the course's first exercise of the module; `drive` gets its window once it has
    // the keyboard, and ends it.
    void run(const Module &module, const std::function<void(QDialog *)> &drive)
    {
        for (const QJsonValue section : m_courseFile[QStringLiteral("sections")].toArray()) {
            for (const QJsonValue exercise : section[QStringLiteral("exercises")].toArray()) {
                if (exercise[QStringLiteral("kind")].toInt() != module.kind
                    || exercise[QStringLiteral("variant")].toString() != QLatin1String(module.variant))
                    continue;
                const QString folder = QStringLiteral("Disk%1%2")
                                           .arg(exercise[QStringLiteral("disk")].toInt())
                                           .arg(exercise[QStringLiteral("folder")].toString());
                QStringList files;
                for (const QJsonValue name : exercise[QStringLiteral("files")].toArray())
                    files << folder + u'\\' + name.toString();
                TRecNode node = exerciseNodeOf(module.kind, exercise[QStringLiteral("title")].toString(), files);
                setNodeVariant(node, module.variant);
                std::memset(&record, 0, sizeof record);
                const QByteArray folderBytes = folder.toLatin1();
                driveExercise(
                    [&] {
                        TRecNode copy = node;
                        return moduleEntry(exerciseKind(module.kind)->module)(0, copy, folderBytes.constData(),
                                                                              &record);
                    },
                    [&](QDialog *window) {
                        if (!waitUntil([window] { return window->isActiveWindow(); }))
                            ADD_FAILURE() << "the window never got the keyboard";
                        else
                            drive(window);
                        window->reject();
                    });
                return;
            }
        }
        ADD_FAILURE() << "the demo course has no exercise of this module";
    }

    TemporaryCourse course;
    TRecReport record{};

private:
    QJsonObject m_courseFile;
    platform::ScopedBackend<std::function<void(const QString &)>> m_silence;
};

TEST_P(FocusRim, EveryControlThatTakesTheKeysShowsItsRim)
{
    const Module module = GetParam();
    run(module, [&](QDialog *w) {
        expectEveryStopShowsItsRim("before checking");
        if (!module.graded)
            return;
        answerSomething();
        checkAsAnsweredByKeys(w);
        expectEveryStopShowsItsRim("once checked");
    });
}

INSTANTIATE_TEST_SUITE_P(EveryModule, FocusRim, ::testing::ValuesIn(Modules),
                         [](const ::testing::TestParamInfo<Module> &row) {
                             return "Kind" + std::to_string(row.param.kind) + row.param.variant;
                         });

} // namespace
