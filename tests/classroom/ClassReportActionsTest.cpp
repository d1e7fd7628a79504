/*
 * Drives the two journal actions, saving the class's marks and saving one pupil's report, through
 * the modal windows they open, then checks the files written and the messages shown. The action
 * blocks while its windows are open, so a test first creates a timer-driven answerer, whose ticks
 * run inside the windows' own event loops. Each answer is one step in a fixed sequence, and the
 * number of steps used shows how far the action got. The fixture supplies a scratch class of two
 * pupils and a message box backend that records requests and answers at once, so such a message
 * needs no step.
 */
#include "ClassReportActions.h"
#include "MessageBox.h"
#include "ResultPeriodDialog.h"
#include "ScopedBackend.h"
#include "ScratchClass.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Answers the modal windows the journal's button opens, one after another, each by its
// own step once it is the active modal window. A step that answers false is tried again
// a moment later: the file dialog fills its folder in the background.
using ModalStep = std::function<bool(QWidget *)>;

// It must be constructed before the action is called and stay alive until it returns: the action
// does not come back while a window waits for an answer.
class ModalAnswers {
public:
    explicit ModalAnswers(std::vector<ModalStep> steps) : m_steps(std::move(steps))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            // A window just accepted can still be the active modal one at the next tick. Comparing
            // it with m_answered keeps the next step from being spent on it; windows beyond the
            // last step are left alone.
            if (!modal || modal == m_answered || m_next >= m_steps.size())
                return;
            // On false neither member changes, so the same step meets the same window again at the
            // next tick, 10 ms later.
            if (m_steps[m_next](modal)) {
                m_answered = modal;
                ++m_next;
            }
        });
        m_timer.start(10);
    }
    // Fewer than the steps supplied means that an expected window never came or was never
    // finished.
    std::size_t answered() const { return m_next; }

private:
    std::vector<ModalStep> m_steps;
    std::size_t m_next = 0;
    QWidget *m_answered = nullptr;
    // Declared last, hence destroyed first: no tick can reach the steps once they are gone.
    QTimer m_timer;
};

// Usually takes at least two ticks: the first types the folder and name and returns false, a later
// one finds the file selected and accepts the dialog.
ModalStep saveAs(const QString &file)
{
    return [file](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        EXPECT_NE(dialog, nullptr) << "a file dialog was expected";
        if (!dialog) {
            // An unexpected window is still closed, otherwise the action would wait in it and the
            // test would hang instead of failing.
            qobject_cast<QDialog *>(modal)->reject();
            return true;
        }
        if (dialog->selectedFiles().value(0) != file) {
            // As the teacher types it: selectFile leaves alone the line that has the focus.
            dialog->setDirectory(QFileInfo(file).absolutePath());
            // This is the object name of the line edit in Qt's own file dialog; a native dialog
            // would not have it.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            EXPECT_NE(name, nullptr);
            if (name)
                name->setText(QFileInfo(file).fileName());
            return false;
        }
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept is not public
        return true;
    };
}

class ClassReportActionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TRecReport section = storedResult(KindResPercentPassed, 95);
        // With its own dates zeroed, the section can be dated only by its exercise, stored with
        // day 10.
        section.DateBegin = section.DateEnd = 0;
        scratch.addPupil({QStringLiteral("Иванов Петя"), QStringLiteral("Петя"), QStringLiteral("Ivanov"),
                          {{{1, 0}, section}, {{1, 1}, storedResult(KindResPercentPassed, 95, 10)}}});
        // A failed exercise and no record for the section itself, so this pupil has no mark in any
        // period.
        scratch.addPupil({QStringLiteral("Смирнова Аня"), QStringLiteral("Аня"), QStringLiteral("Smirnova"),
                          {{{1, 1}, storedResult(KindResPercentFailed, 30, 11)}}});
        ASSERT_TRUE(scratch.open());
    }

    ScratchClass scratch{{{QStringLiteral("Семья"), {QStringLiteral("Текст")}}}};
    QWidget journal;
    std::vector<platform::MessageBoxRequest> boxes;

private:
    using MessageBoxBackend = std::function<int(const platform::MessageBoxRequest &)>;
    // Declared after boxes, so it is destroyed before the vector its lambda appends to.
    platform::ScopedBackend<MessageBoxBackend> m_boxes{platform::messageBoxBackend(),
                                                       MessageBoxBackend([this](const platform::MessageBoxRequest &box) {
                                                           boxes.push_back(box);
                                                           return platform::MessageBoxOk;
                                                       })};
};

TEST_F(ClassReportActionsTest, TheMarksButtonAsksThePeriodThenTheFile)
{
    const QString file = scratch.course().filePath(QStringLiteral("marks.csv"));
    ModalAnswers answers({[](QWidget *modal) {
                              auto *period = qobject_cast<ResultPeriodDialog *>(modal);
                              EXPECT_NE(period, nullptr);
                              if (!period)
                                  return true;
                              period->periodChoice()->setChecked(true);
                              period->fromEdit()->setDate(QDate(2026, 12, 11)); // after the section was completed
                              period->toEdit()->setDate(QDate(2026, 12, 31));
                              period->accept();
                              return true;
                          },
                          saveAs(file)});
    saveRegisterMarksAs(&journal);
    EXPECT_EQ(answers.answered(), 2u);
    // Both mark fields are empty for different reasons: 95% was reached on the 10th, before the
    // period opens on the 11th, and 30% is a failure. The file starts with a UTF-8 byte order mark
    // and ends its lines with CRLF.
    EXPECT_EQ(scratch.course().readFile(QStringLiteral("marks.csv")),
              "\xEF\xBB\xBFИмя в журнале;Имя для ученика;1. Семья\r\nИванов Петя;Петя;\r\nСмирнова Аня;Аня;\r\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Оценки для журнала записаны: %1").arg(QDir::toNativeSeparators(file)));
}

TEST_F(ClassReportActionsTest, TheReportButtonListsThePupilsAndWritesTheOneChosen)
{
    const QString file = scratch.course().filePath(QStringLiteral("Аня.pdf"));
    QStringList listed;
    ModalAnswers answers({[&](QWidget *modal) {
                              auto *choice = qobject_cast<QInputDialog *>(modal);
                              EXPECT_NE(choice, nullptr);
                              if (!choice)
                                  return true;
                              listed = choice->comboBoxItems();
                              // Index 1 is the second pupil, so a report that simply took the
                              // first would be caught below. On a shorter list value() yields an
                              // empty string instead of crashing.
                              choice->setTextValue(listed.value(1));
                              choice->accept();
                              return true;
                          },
                          saveAs(file)});
    savePupilReportAs(&journal);
    EXPECT_EQ(answers.answered(), 2u);
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Иванов Петя (Петя)"), QStringLiteral("Смирнова Аня (Аня)")}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Отчёт об ученике записан: %1").arg(QDir::toNativeSeparators(file))) << qPrintable(boxes[0].text);

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Ученик: Смирнова Аня (имя в курсе: Аня)"))) << qPrintable(text);
    // The report is about one pupil: the classmate's name must not leak into it.
    EXPECT_FALSE(text.contains(QStringLiteral("Иванов"))) << qPrintable(text);
}

TEST_F(ClassReportActionsTest, CancellingAnyQuestionWritesNothing)
{
    struct Case {
        const char *what;
        void (*action)(QWidget *);
        bool cancelFirst; // else the file dialog, the second
    };
    const Case cases[] = {
        {"the period", saveRegisterMarksAs, true},
        {"the marks' file", saveRegisterMarksAs, false},
        {"the pupil", savePupilReportAs, true},
        {"the report's file", savePupilReportAs, false},
    };
    for (const Case &c : cases) {
        const ModalStep cancel = [](QWidget *modal) {
            qobject_cast<QDialog *>(modal)->reject();
            return true;
        };
        // Accepts the first window with whatever it offers by default, just to reach the file
        // dialog.
        const ModalStep accept = [](QWidget *modal) {
            qobject_cast<QDialog *>(modal)->accept();
            return true;
        };
        // A new answerer for each case starts again at step zero, while the journal, the boxes and
        // the course folder are shared: anything an earlier case left behind fails the later ones
        // too.
        ModalAnswers answers(c.cancelFirst ? std::vector<ModalStep>{cancel} : std::vector<ModalStep>{accept, cancel});
        c.action(&journal);
        EXPECT_EQ(answers.answered(), c.cancelFirst ? 1u : 2u) << c.what;
        EXPECT_TRUE(boxes.empty()) << c.what;
        EXPECT_EQ(QDir(scratch.course().path()).entryList({QStringLiteral("*.csv"), QStringLiteral("*.pdf")}), QStringList())
            << c.what;
    }
}

} // namespace
