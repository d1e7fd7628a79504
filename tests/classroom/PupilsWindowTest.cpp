// The pupils' window on a real X display without a window manager, worked by real keys
// and clicks: taking a pupil off the list asks first and keeps the choice where it was,
// a pupil taken off comes back with the old folder, and a name in the journal is
// corrected. Each question is answered from inside its own loop once it has the keyboard.

#include "XDisplay.h"

#include "ActivationKeeper.h"
#include "PupilReturnDialog.h"
#include "PupilsDialog.h"
#include "TemporaryCourse.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Names as they read in a failure, not as the bytes of a QString.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace std::chrono_literals;
using xdisplay::pressKey;
using xdisplay::waitUntil;

void typeText(const QString &text)
{
    xdisplay::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

// A click at a point of a widget, `count` times. Not xdotool's --sync, which waits for the
// pointer to move and so for ever when it is at the point already (the same row twice).
void clickOn(const QWidget *widget, QPoint at, int count = 1)
{
    const QPoint global = widget->mapToGlobal(at);
    xdisplay::xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                       QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count), QStringLiteral("1")});
}

void clickOn(const QWidget *widget)
{
    clickOn(widget, widget->rect().center());
}

QString focusedButtonText()
{
    const auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
    return button ? button->text() : QString();
}

class PupilsWindowOnTheDesktop : public ::testing::Test {
protected:
    void open(const QByteArray &list)
    {
        course.writeFile(QStringLiteral("UserList.dat"), list);
        window = std::make_unique<PupilsDialog>(course.path());
        // The journal's keeper, which the window opens over, gives the keyboard back after a question.
        new platform::ActivationKeeper(window.get());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); })) << "the pupils' window never got the keyboard";
    }

    // Chooses the pupil's row by keys, the name in the journal: a click first when the
    // list does not have the keyboard (two clicks in one place would be a double click).
    void choose(int row)
    {
        QTableWidget *table = window->pupilTable();
        if (!table->hasFocus()) {
            clickOn(table->viewport(), nameInTheJournal(row));
            ASSERT_TRUE(waitUntil([&] { return table->hasFocus(); }));
        }
        pressKey(QStringLiteral("ctrl+Home"));
        for (int down = 0; down < row; ++down)
            pressKey(QStringLiteral("Down"));
        ASSERT_TRUE(waitUntil([&] { return table->currentRow() == row && table->currentColumn() == PupilsDialog::KeyColumn; }))
            << "row " << row;
    }

    QPoint nameInTheJournal(int row) const
    {
        QTableWidget *table = window->pupilTable();
        return table->visualItemRect(table->item(row, PupilsDialog::KeyColumn)).center();
    }

    // Does `act` and answers the modal window of type W that it brings up with `answer`,
    // run inside the window's loop once the window has the keyboard; false when none came,
    // or it did not close, or the pupils' window did not get the keyboard back.
    template <typename W>
    bool answered(const std::function<void()> &act, const std::function<void(W *)> &answer)
    {
        bool done = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto *asking = qobject_cast<W *>(QApplication::activeModalWidget());
            if (done || !asking || !asking->isActiveWindow() || !asking->isAncestorOf(QApplication::focusWidget()))
                return;
            done = true;
            watch.stop();
            answer(asking);
        });
        watch.start(20);
        act();
        const bool closed = waitUntil([&] { return done && !QApplication::activeModalWidget(); }, 10s);
        if (!closed) {
            QWidget *left = QApplication::activeModalWidget();
            ADD_FAILURE() << "asked: " << (left ? left->metaObject()->className() : "nothing") << ", active: "
                          << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none")
                          << ", focus: " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
            if (left)
                left->close(); // for the next case; this one fails
        }
        return closed && waitUntil([&] { return window->isActiveWindow(); });
    }

    QStringList keys() const
    {
        QStringList texts;
        for (int row = 0; row < window->pupilTable()->rowCount(); ++row)
            texts << window->pupilTable()->item(row, PupilsDialog::KeyColumn)->text();
        return texts;
    }
    QByteArray list() const { return course.readFile(QStringLiteral("UserList.dat")); }

    TemporaryCourse course;
    std::unique_ptr<PupilsDialog> window;
};

TEST_F(PupilsWindowOnTheDesktop, RemovalAsksFirstAndTheChoiceStaysNearTheRemovedRow)
{
    course.writeFile(QStringLiteral("Pupils/Borisova/Progress.rep"), "results");
    for (const char *folder : {"Pupils/Andreev", "Pupils/Vasiliev", "Pupils/Grigorieva"})
        course.makeFolder(QString::fromLatin1(folder));
    ASSERT_NO_FATAL_FAILURE(open("# 5 Б\n"
                                 "Андреев Андрей\tАндрей\tPupils\\Andreev\t0\n"
                                 "Борисова Бэла\tБэла\tPupils\\Borisova\t0\n"
                                 "Васильев Вася\tВася\tPupils\\Vasiliev\t0\n"
                                 "Григорьева Галя\tГаля\tPupils\\Grigorieva\t0\n"));
    const QString andreev = QStringLiteral("Андреев Андрей");
    const QString borisova = QStringLiteral("Борисова Бэла");
    const QString vasiliev = QStringLiteral("Васильев Вася");
    const QString grigorieva = QStringLiteral("Григорьева Галя");

    enum class Asked { ByDelete, ByButton };
    struct Case {
        const char *what;
        int row;
        Asked asked;
        QStringList answerKeys; // "Tab" first: «Убрать» must then have the focus
        QStringList keysAfter;
        QString chosenAfter;
    };
    const Case cases[] = {
        {"Escape keeps the pupil", 1, Asked::ByDelete, {"Escape"}, {andreev, borisova, vasiliev, grigorieva}, borisova},
        {"Enter keeps the pupil: «Отмена» is the default", 1, Asked::ByDelete, {"Return"},
         {andreev, borisova, vasiliev, grigorieva}, borisova},
        {"the button asks too, and Escape keeps the pupil", 2, Asked::ByButton, {"Escape"},
         {andreev, borisova, vasiliev, grigorieva}, vasiliev},
        {"«Убрать» removes, and the next pupil is chosen", 1, Asked::ByDelete, {"Tab", "Return"},
         {andreev, vasiliev, grigorieva}, vasiliev},
        {"the last one removed leaves the one before it chosen", 2, Asked::ByButton, {"Tab", "space"}, {andreev, vasiliev},
         vasiliev},
    };
    for (const Case &c : cases) {
        ASSERT_NO_FATAL_FAILURE(choose(c.row)) << c.what;
        const QString key = keys().at(c.row);
        QString question;
        const bool done = answered<QMessageBox>(
            [&] {
                if (c.asked == Asked::ByDelete)
                    pressKey(QStringLiteral("Delete"));
                else
                    clickOn(window->removeButton());
            },
            [&](QMessageBox *box) {
                question = box->text();
                EXPECT_EQ(focusedButtonText(), QStringLiteral("Отмена")) << c.what;
                for (const QString &answerKey : c.answerKeys) {
                    pressKey(answerKey);
                    if (answerKey == QStringLiteral("Tab")) {
                        EXPECT_TRUE(waitUntil([] { return focusedButtonText() == QStringLiteral("Убрать"); })) << c.what;
                    }
                }
            });
        ASSERT_TRUE(done) << c.what << ": the question was not answered by the keys";
        EXPECT_TRUE(question.contains(QStringLiteral("«%1»").arg(key))) << c.what << ": " << question.toStdString();
        EXPECT_EQ(keys(), c.keysAfter) << c.what;
        EXPECT_EQ(keys().value(window->pupilTable()->currentRow()), c.chosenAfter) << c.what;
        EXPECT_EQ(list().count('\n'), c.keysAfter.size() + 1) << c.what; // the comment stays
    }
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Borisova/Progress.rep")), "results");
    EXPECT_TRUE(window->statusLine()->text().contains(QStringLiteral("Pupils/Grigorieva"))) << qPrintable(window->statusLine()->text());
}

TEST_F(PupilsWindowOnTheDesktop, APupilTakenOffComesBackWithTheOldFolderUnderAConfirmedName)
{
    course.makeFolder(QStringLiteral("Pupils/Ivanova"));
    course.writeFile(QStringLiteral("Pupils/Kozlov/Answers.jsonl"),
                     "{\"version\":1,\"time\":\"2026-12-05T10:15:04.120+03:00\",\"section\":1,\"exercise\":5,\"kind\":14,"
                     "\"result\":{\"kind\":4,\"mark\":67},\"title\":\"Перевод\",\"items\":[]}\n");
    course.writeFile(QStringLiteral("Pupils/Smirnova/S1_5.wav"), "RIFF take");
    // Taken off by the window of another day, which left its note.
    course.writeFile(QStringLiteral("UserList.dat"), "Smirnova Anya\tAnya\tPupils\\Smirnova\t1\n");
    ASSERT_TRUE(PupilRoster(course.path()).remove(QStringLiteral("Smirnova Anya")));
    ASSERT_NO_FATAL_FAILURE(open("Ivanova Masha\tMasha\tPupils\\Ivanova\t0\n"));
    const auto openReturn = [&] { clickOn(window->bringBackButton()); };

    // Escape brings nobody back.
    QStringList offered;
    ASSERT_TRUE(answered<PupilReturnDialog>(openReturn, [&](PupilReturnDialog *dialog) {
        for (int row = 0; row < dialog->folderList()->count(); ++row)
            offered << dialog->folderList()->item(row)->text();
        pressKey(QStringLiteral("Escape"));
    }));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Kozlov — Pupils\\Kozlov: 1 попытка; последний результат 05.12.2026"),
                                    QStringLiteral("Smirnova Anya — Pupils\\Smirnova: 1 запись голоса; последний результат %1")
                                        .arg(QFileInfo(course.filePath(QStringLiteral("Pupils/Smirnova/S1_5.wav")))
                                                 .lastModified()
                                                 .date()
                                                 .toString(QStringLiteral("dd.MM.yyyy")))}));
    EXPECT_EQ(list(), "Ivanova Masha\tMasha\tPupils\\Ivanova\t0\n");

    // ↓ chooses the pupil taken off, offered under the names and order the list had; Enter brings it back.
    ASSERT_TRUE(answered<PupilReturnDialog>(openReturn, [&](PupilReturnDialog *dialog) {
        pressKey(QStringLiteral("Down"));
        EXPECT_TRUE(waitUntil([&] { return dialog->key()->text() == QStringLiteral("Smirnova Anya"); }));
        EXPECT_EQ(dialog->name()->text(), QStringLiteral("Anya"));
        EXPECT_TRUE(dialog->strictOrder()->isChecked());
        pressKey(QStringLiteral("Return"));
    }));
    EXPECT_EQ(list(), "Ivanova Masha\tMasha\tPupils\\Ivanova\t0\nSmirnova Anya\tAnya\tPupils\\Smirnova\t1\n");
    EXPECT_EQ(keys().value(window->pupilTable()->currentRow()), QStringLiteral("Smirnova Anya"));
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Smirnova/S1_5.wav")), "RIFF take");

    // A name the list has in other letters is refused in the dialog, which stays to take another.
    QString refusal;
    ASSERT_TRUE(answered<PupilReturnDialog>(openReturn, [&](PupilReturnDialog *dialog) {
        EXPECT_EQ(dialog->folderList()->count(), 1);
        EXPECT_EQ(dialog->key()->text(), QStringLiteral("Kozlov"));
        pressKey(QStringLiteral("Tab"));
        EXPECT_TRUE(waitUntil([&] { return dialog->key()->hasFocus(); }));
        pressKey(QStringLiteral("ctrl+a"));
        typeText(QStringLiteral("ivanova  masha"));
        pressKey(QStringLiteral("Return"));
        EXPECT_TRUE(waitUntil([&] { return !dialog->statusLine()->text().isEmpty(); }));
        refusal = dialog->statusLine()->text();
        EXPECT_TRUE(dialog->isVisible());
        pressKey(QStringLiteral("ctrl+a"));
        typeText(QStringLiteral("Kozlov Kostya"));
        pressKey(QStringLiteral("Return"));
    }));
    EXPECT_TRUE(refusal.contains(QStringLiteral("«Ivanova Masha»"))) << qPrintable(refusal);
    EXPECT_TRUE(list().endsWith("Smirnova Anya\tAnya\tPupils\\Smirnova\t1\nKozlov Kostya\tKozlov Kostya\tPupils\\Kozlov\t0\n"))
        << list().toStdString();
    EXPECT_EQ(keys().value(window->pupilTable()->currentRow()), QStringLiteral("Kozlov Kostya"));
    EXPECT_TRUE(course.readFile(QStringLiteral("Pupils/Kozlov/Answers.jsonl")).contains("\"mark\":67"));

    // Nobody is left to bring back: the window says so without a dialog.
    clickOn(window->bringBackButton());
    EXPECT_TRUE(waitUntil([&] { return window->statusLine()->text().contains(QStringLiteral("нет папок")); }))
        << qPrintable(window->statusLine()->text());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PupilsWindowOnTheDesktop, TheNameInTheJournalIsCorrectedAndTheFolderStays)
{
    course.writeFile(QStringLiteral("Pupils/Ivanova/Progress.rep"), "results");
    course.makeFolder(QStringLiteral("Pupils/Petrov"));
    const QByteArray before = "# 6 А\nivanova masha\tMasha\tPupils\\Ivanova\t0\nPetrov Vasya\tVasya\tPupils\\Petrov\t1\n";
    ASSERT_NO_FATAL_FAILURE(open(before));

    struct Case {
        const char *what;
        bool byDoubleClick; // else F2
        QString typed;      // empty: Escape
        QByteArray listAfter;
        QString chosenAfter;
        QString said;
    };
    const Case cases[] = {
        {"Escape changes nothing", true, {}, before, QStringLiteral("ivanova masha"), {}},
        {"another pupil's name in other letters is refused, naming that pupil", false, QStringLiteral("PETROV VASYA"), before,
         QStringLiteral("ivanova masha"), QStringLiteral("«Petrov Vasya»")},
        {"the pupil's own name in capitals is corrected", false, QStringLiteral("Ivanova Masha"),
         "# 6 А\nIvanova Masha\tMasha\tPupils\\Ivanova\t0\nPetrov Vasya\tVasya\tPupils\\Petrov\t1\n",
         QStringLiteral("Ivanova Masha"), QStringLiteral("MIRVELL_PUPIL")},
    };
    for (const Case &c : cases) {
        ASSERT_NO_FATAL_FAILURE(choose(0)) << c.what;
        QString asked;
        const bool done = answered<QInputDialog>(
            [&] {
                if (c.byDoubleClick)
                    clickOn(window->pupilTable()->viewport(), nameInTheJournal(0), 2);
                else
                    pressKey(QStringLiteral("F2"));
            },
            [&](QInputDialog *dialog) {
                asked = dialog->labelText();
                EXPECT_EQ(dialog->textValue(), keys().at(0)) << c.what;
                if (c.typed.isEmpty()) {
                    pressKey(QStringLiteral("Escape"));
                    return;
                }
                pressKey(QStringLiteral("ctrl+a"));
                typeText(c.typed);
                pressKey(QStringLiteral("Return"));
            });
        ASSERT_TRUE(done) << c.what << ": the question was not answered by the keys";
        EXPECT_TRUE(asked.contains(QStringLiteral("Pupils\\Ivanova"))) << c.what << ": " << asked.toStdString();
        EXPECT_EQ(list(), c.listAfter) << c.what;
        EXPECT_EQ(keys().value(window->pupilTable()->currentRow()), c.chosenAfter) << c.what;
        if (!c.said.isEmpty()) {
            EXPECT_TRUE(window->statusLine()->text().contains(c.said)) << c.what << ": " << qPrintable(window->statusLine()->text());
        }
    }
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Ivanova/Progress.rep")), "results");
    EXPECT_TRUE(window->listChanged());
}

} // namespace
