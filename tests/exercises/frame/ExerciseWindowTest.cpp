// The frame around every exercise: title, task, buttons, the ways out and what each
// writes, the help, the material problem page and the sound line.

#include "DrillCore.h"
#include "ExerciseFrameLayout.h"
#include "ExerciseWindow.h"
#include "SoundPlayer.h"

#include "ExerciseDriver.h"
#include "ExerciseNode.h"
#include "ExerciseReport.h"
#include "ShortStringText.h"
#include "TemporaryCourse.h"
#include "ToneFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace {

// Checks the window around an exercise by giving it a minimal content of two line edits, so that
// what the tests see comes from the frame itself. fakeModule wraps this content in a DrillModule,
// and most tests call runDrill inside driveExercise, which hands the open dialog to a callback
// that presses keys, clicks and looks at widgets. Each callback ends by leaving the dialog, after
// which the continue code and the TRecReport are compared. Where a test needs the content's
// signals, the window's place or its sound, it builds an ExerciseWindow directly and calls
// setContent on it.
class FakeContent : public ExerciseContent {
public:
    FakeContent(QWidget *parent, bool checks) : ExerciseContent(parent), m_checks(checks)
    {
        auto *layout = new QVBoxLayout(this);
        // The object names are what focusName reports, so the tab order test can tell the two
        // fields apart.
        for (const char *name : {"First", "Second"}) {
            auto *field = new QLineEdit(this);
            field->setObjectName(QString::fromLatin1(name));
            layout->addWidget(field);
        }
        // Focus given to the content as a whole lands in the first field, and the help test
        // expects to find it there after the help is put away.
        setFocusProxy(findChild<QLineEdit *>(QStringLiteral("First")));
    }
    QString task() const override { return QStringLiteral("Сделайте что-нибудь."); }
    QString help() const override { return QStringLiteral("Помощь по упражнению."); }
    // The window is expected to have a check button exactly when this is true.
    bool checksAnswers() const override { return m_checks; }
    // Only counts the calls, so that a test can tell one press of the button from two or none.
    void check() override { ++checked; }
    // A fixed result that differs from an untouched record: every way out has to carry this kind
    // and the 77 into KindRes and MarkRes.
    std::optional<DrillResult> result() const override { return DrillResult{KindResPercentPassed, 77}; }

    int checked = 0;

private:
    bool m_checks;
};

// The list is left empty because FakeContent reads nothing from the node; only the title matters
// to these tests.
TRecNode nodeTitled(const QString &title)
{
    return exerciseNodeOf(6, title, QStringList());
}

DrillModule fakeModule(bool checks)
{
    return {QStringLiteral("Fake"),
            [checks](const DrillContext &context) -> common::Expected<ExerciseContent *> {
                // The content area becomes the parent, so Qt deletes the content together with the
                // window. The cast to the base pointer matches the type that Expected holds.
                return static_cast<ExerciseContent *>(new FakeContent(context.contentArea, checks));
            },
            false};
}

// Gives nullptr when the window has no such button, which the tests also use to check that a
// button is absent.
QPushButton *button(QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

TEST(ExerciseWindow, ShowsTheTitleTheTaskAndTheButtonsTheContentNeeds)
{
    TemporaryCourse course;
    for (const bool checks : {false, true}) {
        TRecReport record = emptyReport();
        const TRecNode node = nodeTitled(QStringLiteral("Словарь урока: знакомство со словами"));
        driveExercise([&] { return runDrill(fakeModule(checks), 0, node, "Disk1", &record); }, [&](QDialog *w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Словарь урока: знакомство со словами"));
            EXPECT_EQ(w->size(), exerciseFrame::WindowSize);
            EXPECT_TRUE(w->isModal());
            // The task's label is looked for by its text among all the labels, and a failed check
            // prints every text found.
            const QStringList labels = [&] {
                QStringList texts;
                for (auto *label : w->findChildren<QLabel *>())
                    texts << label->text();
                return texts;
            }();
            EXPECT_TRUE(labels.contains(QStringLiteral("Сделайте что-нибудь."))) << qPrintable(labels.join(u'|'));
            EXPECT_EQ(button(w, "ExerciseHelp")->geometry(), exerciseFrame::HelpButton);
            EXPECT_EQ(button(w, "ExerciseNext")->geometry(), exerciseFrame::NextButton);
            EXPECT_EQ(button(w, "ExerciseMenu")->geometry(), exerciseFrame::MenuButton);
            // Compares presence with checks in both directions: a missing button fails when
            // answers are checked, and an extra one fails when they are not.
            EXPECT_EQ(button(w, "ExerciseCheck") != nullptr, checks);
            if (checks) {
                EXPECT_EQ(button(w, "ExerciseCheck")->geometry(), exerciseFrame::CheckButton);
            }

            // The keyboard goes through the content first, then the buttons in a row.
            QStringList order{focusName(w)};
            // One Tab for each stop brings the focus back to where it began. With a check button
            // there are six stops, two fields and four buttons, so order ends up with seven names,
            // the first and last both "First"; without it there are five stops and six names.
            for (int i = 0; i < (checks ? 6 : 5); ++i) {
                pressKey(w, Qt::Key_Tab);
                order << focusName(w);
            }
            QStringList expected{"First", "Second"};
            if (checks)
                expected << "ExerciseCheck";
            expected << "ExerciseNext" << "ExerciseMenu" << "ExerciseHelp" << "First";
            EXPECT_EQ(order, expected);
            w->reject();
        });
    }
}

TEST(ExerciseWindow, EveryWayOutWritesTheResultAndGivesItsContinueCode)
{
    TemporaryCourse course;
    // One way of leaving the exercise: what names it in failure messages, leave performs it on the
    // open dialog, and continueCode is what runDrill has to return afterwards.
    struct Way {
        const char *what;
        std::function<void(QDialog *)> leave;
        std::int32_t continueCode;
    };
    const Way ways[] = {
        {"a click on Далее", [](QDialog *w) { QTest::mouseClick(button(w, "ExerciseNext"), Qt::LeftButton); },
         ContinueWithNextExercise},
        {"Enter on Далее",
         [](QDialog *w) {
             // ASSERT_TRUE returns from the lambda only, so without the focus on the button the
             // key is not sent to some other widget.
             ASSERT_TRUE(tabTo(w, QStringLiteral("ExerciseNext")));
             pressKey(w, Qt::Key_Return);
         },
         ContinueWithNextExercise},
        {"Space on В меню",
         [](QDialog *w) {
             ASSERT_TRUE(tabTo(w, QStringLiteral("ExerciseMenu")));
             pressKey(w, Qt::Key_Space);
         },
         BackToTheMenu},
        {"a click on В меню", [](QDialog *w) { QTest::mouseClick(button(w, "ExerciseMenu"), Qt::LeftButton); },
         BackToTheMenu},
        {"Escape", [](QDialog *w) { pressKey(w, Qt::Key_Escape); }, BackToTheMenu},
        {"closing the window", [](QDialog *w) { w->close(); }, BackToTheMenu},
    };
    for (const Way &way : ways) {
        // A fresh record for each way, so a result written by the previous one cannot make this
        // one pass.
        TRecReport record = emptyReport();
        const TRecNode node = nodeTitled(QStringLiteral("Упражнение"));
        EXPECT_EQ(driveExercise([&] { return runDrill(fakeModule(false), 0, node, "Disk1", &record); }, way.leave),
                  way.continueCode)
            << way.what;
        // The result is expected on the ways back to the menu as well: leaving by Escape or by
        // closing the window does not discard it.
        EXPECT_EQ(record.KindRes, KindResPercentPassed) << way.what;
        EXPECT_EQ(record.MarkRes, 77) << way.what;
    }
}

TEST(ExerciseWindow, TheHelpComesUpByItsButtonOrF1AndGoesBack)
{
    TemporaryCourse course;
    TRecReport record = emptyReport();
    driveExercise([&] { return runDrill(fakeModule(false), 0, nodeTitled("Упражнение"), "Disk1", &record); },
                  [&](QDialog *w) {
                      // The help is a page of the window's stacked widget, so opening it swaps the
                      // current page instead of opening another dialog.
                      auto *pages = w->findChild<QStackedWidget *>();
                      auto *help = w->findChild<QLabel *>(QStringLiteral("ExerciseHelpPage"));
                      QTest::mouseClick(button(w, "ExerciseHelp"), Qt::LeftButton);
                      EXPECT_EQ(pages->currentWidget(), help);
                      EXPECT_TRUE(help->text().contains(QStringLiteral("Помощь по упражнению.")));
                      // While the help is up, the same button leads back to the exercise and its
                      // text says so.
                      EXPECT_EQ(button(w, "ExerciseHelp")->text(), QStringLiteral("К упражнению"));
                      // F1 works as a toggle: here it closes the help that the button opened, and
                      // the second press below opens it again.
                      pressKey(w, Qt::Key_F1);
                      EXPECT_NE(pages->currentWidget(), help);
                      EXPECT_EQ(button(w, "ExerciseHelp")->text(), QStringLiteral("Инструкция"));
                      // Going back has to return the keyboard to the content and not leave it on
                      // the help button.
                      EXPECT_EQ(focusName(w), QStringLiteral("First"));
                      pressKey(w, Qt::Key_F1);
                      EXPECT_EQ(pages->currentWidget(), help);
                      w->reject();
                  });
}

TEST(ExerciseWindow, CheckAsksTheContentWhenItAllowsIt)
{
    TemporaryCourse course;
    // Built without runDrill, because the test has to hold the content itself to read its counter
    // and send its signals.
    ExerciseWindow window(QStringLiteral("Упражнение"), 7, nullptr);
    // The content needs the window's content area as its parent, so the window comes first and
    // setContent follows.
    auto *content = new FakeContent(window.contentArea(), true);
    window.setContent(content);
    QPushButton *check = button(&window, "ExerciseCheck");
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(content->checked, 1);
    // Qt signals are public functions, so the test can send this one in the content's place and
    // watch only how the window answers.
    emit content->checkAllowed(false);
    EXPECT_FALSE(check->isEnabled());
    emit content->checkAllowed(true);
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Return);
    // Two in all: one from the click, and one from the key after the button was allowed again.
    EXPECT_EQ(content->checked, 2);
}

TEST(ExerciseWindow, AMaterialProblemIsShownAndTheRecordIsLeftAsItWas)
{
    TemporaryCourse course;
    const DrillModule broken{QStringLiteral("Broken"),
                             [](const DrillContext &) {
                                 // A failure carries its message in place of a content, and the
                                 // window has to show that text as it is.
                                 return common::Expected<ExerciseContent *>::failure(
                                     QStringLiteral("Файл «Disk1\\text.txt», строка 4: столбец «перевод» пуст."));
                             },
                             false};
    TRecReport record = emptyReport();
    // Gives the record a result beforehand, so that resetting it would be noticed just as writing
    // a new one would.
    record.KindRes = KindResViewed;
    const TRecReport before = record;
    ::testing::internal::CaptureStderr();
    const std::int32_t code =
        driveExercise([&] { return runDrill(broken, 0, nodeTitled("Упражнение"), "Disk1", &record); }, [](QDialog *w) {
            auto *page = w->findChild<QLabel *>(QStringLiteral("ExerciseProblemPage"));
            // Stops the callback here when the page is absent, since the next lines use the
            // pointer.
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(page->isVisible());
            EXPECT_TRUE(page->text().contains(QStringLiteral("Файл «Disk1\\text.txt», строка 4: столбец «перевод» пуст.")));
            // With no exercise to do, neither going on nor help is offered; the way to the menu
            // remains and has the focus, so Return alone leaves.
            EXPECT_EQ(button(w, "ExerciseNext"), nullptr);
            EXPECT_EQ(button(w, "ExerciseHelp"), nullptr);
            EXPECT_EQ(focusName(w), QStringLiteral("ExerciseMenu"));
            pressKey(w, Qt::Key_Return);
        });
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, BackToTheMenu);
    // Compares the whole record and not just the result fields, so a change to any other field
    // fails too.
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
    // The problem is expected on the error stream as well as on the page.
    EXPECT_NE(errors.find("строка 4"), std::string::npos) << errors;
}

TEST(ExerciseWindow, AnErrorInsideAModuleEndsTheCallWithoutAResult)
{
    TemporaryCourse course;
    const DrillModule failing{QStringLiteral("Failing"),
                              [](const DrillContext &) -> common::Expected<ExerciseContent *> {
                                  // Thrown while the content is being made. The exception must
                                  // stop inside runDrill and come out as a continue code.
                                  throw std::runtime_error("out of order");
                              },
                              false};
    TRecReport record = emptyReport();
    const TRecReport before = record;
    ::testing::internal::CaptureStderr();
    // Called without driveExercise, since no dialog is expected to open and wait for an answer.
    EXPECT_EQ(runDrill(failing, 0, nodeTitled("Упражнение"), "Disk1", &record), BackToTheMenu);
    // The module's name stands before the exception's text, which tells the reader of the log
    // which module failed.
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Failing: out of order"), std::string::npos);
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
}

TEST(ExerciseWindow, OpensCentredOverItsOwner)
{
    TemporaryCourse course;
    QWidget owner;
    // The centre is at (649, 489): QRect halves the sum of its first and last pixel, 100 + 1199
    // and 40 + 939, and drops the fraction.
    owner.setGeometry(100, 40, 1100, 900);
    ExerciseWindow window(QStringLiteral("Упражнение"), 1, &owner);
    window.setContent(new FakeContent(window.contentArea(), false));
    window.show();
    EXPECT_EQ(window.geometry().center(), owner.geometry().center());
    window.reject();
}

TEST(ExerciseWindow, WithoutASoundServerOneLineSaysSoAndTheRestWorks)
{
    TemporaryCourse course;
    writeToneWav(course.filePath(QStringLiteral("a.wav")), 100);
    const QByteArray previous = qgetenv("PULSE_SERVER");
    // Points the PulseAudio client at a socket that does not exist in the course's folder, so
    // connecting fails whether or not the machine has a sound server.
    qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + course.filePath(QStringLiteral("no-server"))));
    {
        // The window lives in its own block, so it and its sound player are gone before the
        // variable is put back.
        ExerciseWindow window(QStringLiteral("Упражнение"), 2, nullptr);
        auto *content = new FakeContent(window.contentArea(), false);
        window.setContent(content);
        window.show();
        auto *line = window.findChild<QLabel *>(QStringLiteral("ExerciseSoundLine"));
        const QString said =
            QStringLiteral("Звук недоступен: звуковой сервер не отвечает. Упражнение можно выполнять и без звука.");
        // The failure is reported through the event loop some time after the window opens, so the
        // text is polled for up to ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(line->text(), said, 10000);
        EXPECT_TRUE(line->isVisible());
        for (int i = 0; i < 3; ++i)
            window.sound().play(course.filePath(QStringLiteral("a.wav")));
        // The spy is made after the three calls and so counts on the failures arriving later,
        // while wait runs the event loop.
        QSignalSpy failed(&window.sound(), &platform::SoundPlayer::failed);
        ASSERT_TRUE(failed.wait(10000));
        EXPECT_EQ(line->text(), said);
        // Each label that is visible and has the words adds one. Repeated failures must reuse the
        // one line and not add more.
        int lines = 0;
        for (auto *label : window.findChildren<QLabel *>())
            lines += label->isVisible() && label->text().contains(QStringLiteral("Звук недоступен"));
        EXPECT_EQ(lines, 1);
        // The exercise itself goes on.
        QTest::mouseClick(button(&window, "ExerciseNext"), Qt::LeftButton);
        EXPECT_EQ(window.continueCode(), ContinueWithNextExercise);
    }
    qputenv("PULSE_SERVER", previous);
}
