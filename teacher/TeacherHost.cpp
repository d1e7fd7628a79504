// The teacher's program: started in the course folder, it opens the course database and
// the user list, shows the class journal (with the results viewer one button away) and
// closes both again. With --export, --overview, --marks or --pupil-report it writes that
// report instead (ClassReportCommand.h).

#include "ClassOverview.h"
#include "ClassReportActions.h"
#include "ClassReportCommand.h"
#include "JournalWindow.h"
#include "LockWaitNotice.h"
#include "MessageBox.h"
#include "MessageCaptions.h"
#include "ModuleFunctions.h"
#include "ProgramInformation.h"
#include "PupilsDialog.h"
#include "RussianQt.h"
#include "U_Teacher.h"
#include "WindowHandle.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>
#include <string_view>

namespace {

// The handle is 0, for no owner window: this is used before the journal exists.
void showFailure(const QString &text)
{
    platform::showMessageBox({0, text, ErrorBaseCaption, platform::MessageBoxIconError});
}

// The course files are opened by bare names, so the current folder is the one to name in a message
// about them.
QString courseFolder()
{
    return QDir::toNativeSeparators(QDir::currentPath());
}

// The text goes out in the locale's encoding and may wait in the buffer of stdout; the callers
// flush after a whole group of lines.
void printLine(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
}

// With any other value of the variable the program prints the same lines but keeps running.
bool probeQuits()
{
    return qEnvironmentVariable("MIRVELL_STARTUP_PROBE") == QLatin1String("quit");
}

// For automation: MIRVELL_STARTUP_PROBE makes the program print what it shows: the journal
// once it is up (its heading and each pupil's row), and the viewer each time it comes up
// (the pupils, the first pupil's sections, the first section's exercises with their
// results). With the value "quit" it ends there.
void reportWhatIsShown()
{
    // These outlive the single call, since the function is run again and again by a timer. The
    // viewer's pointer is only compared with the window now shown, never followed, so it may point
    // to a viewer already gone.
    static bool journalReported = false;
    static const TFormTeacher *viewerReported = nullptr;
    // Journal and viewer both run as modal dialogs, so the one on top is found here; before the
    // journal is up there is none, and the function just tries again.
    QWidget *shown = QApplication::activeModalWidget();
    if (auto *journal = qobject_cast<JournalWindow *>(shown); journal && !journalReported) {
        journalReported = true;
        printLine(QStringLiteral("journal shown"));
        const QAbstractItemModel *grid = journal->grid()->model();
        for (int row = 0; row < grid->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid->columnCount(); ++column)
                cells << grid->index(row, column).data().toString();
            printLine(QStringLiteral("journal\t") + cells.join(u'\t'));
        }
        // Without this, a program reading through a pipe would see nothing until the buffer fills
        // or the program ends.
        std::fflush(stdout);
        if (probeQuits()) {
            // Closing the journal ends its exec in main, which then closes the course files in the
            // usual way. Returning here sets no new timer, so the polling stops.
            journal->close();
            return;
        }
    }
    auto *viewer = qobject_cast<TFormTeacher *>(shown);
    if (viewer && viewer != viewerReported) {
        viewerReported = viewer;
        printLine(QStringLiteral("viewer shown"));
        for (int row = 0; row < viewer->ListBoxUsers->count(); ++row)
            printLine(QStringLiteral("pupil\t") + viewer->ListBoxUsers->item(row)->text());
        for (int row = 0; row < viewer->ListBoxMain->count(); ++row)
            printLine(QStringLiteral("section\t") + viewer->ListBoxMain->item(row)->text());
        for (int row = 0; row < viewer->StrGridSec->rowCount(); ++row) {
            const auto cell = [&](int column) {
                // A cell that was never given an item has a null one and is printed as empty text.
                const QTableWidgetItem *item = viewer->StrGridSec->item(row, column);
                return item ? item->text() : QString();
            };
            printLine(QStringLiteral("exercise\t") + cell(0) + u'\t' + cell(1));
        }
        std::fflush(stdout);
        if (probeQuits()) {
            viewer->close();
            return;
        }
    }
    // Each viewer lives on the stack of TeacherShow, so the next one may have the very same
    // address. Forgetting the old one once it is no longer on top lets the next be reported.
    if (!viewer)
        viewerReported = nullptr;
    // One shot at a time, 50 ms after the last look has finished, so that two looks never overlap.
    // It also fires inside the event loops of the dialogs.
    QTimer::singleShot(50, reportWhatIsShown);
}

// This text only describes the options; they are carried out by runClassReportIfAsked, so a change
// to the options must be made in both places.
constexpr std::string_view Usage =
    "Использование: TeacherHost [--export ФАЙЛ.csv | --overview ФАЙЛ.pdf\n"
    "                            | --marks ФАЙЛ.csv [--from ГГГГ-ММ-ДД] [--to ГГГГ-ММ-ДД]\n"
    "                            | --pupil-report ИМЯ ФАЙЛ.pdf | --help | --version]\n"
    "Просмотр результатов учеников для учителя. Программа работает в папке курса (текущей\n"
    "папке): открывает там InitDB.inr и UserList.dat и показывает успехи каждого ученика.\n"
    "Обычно её запускает mirvell-teacher, который выбирает папку курса.\n"
    "\n"
    "  --export ФАЙЛ.csv    записать таблицу результатов класса\n"
    "  --overview ФАЙЛ.pdf  записать обзор класса для печати\n"
    "  --marks ФАЙЛ.csv     записать оценки разделов для школьного журнала; с --from и --to\n"
    "                       только разделы, выполненные в эти дни (включительно)\n"
    "  --pupil-report ИМЯ ФАЙЛ.pdf\n"
    "                       записать отчёт об ученике для родителей; ИМЯ — как в журнале\n"
    "  --help     эта справка\n"
    "  --version  версия программы\n";

} // namespace

// The order is fixed: command line answers, application object, course database, user list,
// journal, and then the closing of the last two opened in reverse. An early return must close what
// was opened before it.
int main(int argc, char **argv)
{
    // Answered before the QApplication is made, which needs a display: help and version also work
    // in a plain terminal.
    if (const auto answered = answerHelpOrVersion(argc, argv, Usage))
        return *answered;
    // An empty result means that no report was asked for and the journal is to be shown; otherwise
    // the value is the exit code.
    if (const std::optional<int> reported = runClassReportIfAsked(argc, argv))
        return *reported;
    QApplication application(argc, argv);
    installRussianQtTranslations(application);
    platform::installLockWaitNotice();
    // The name is the windows' class for the task bar; a display name would be appended
    // to every window's caption.
    QApplication::setApplicationName(QStringLiteral("MIRVELLTeacher"));
    QGuiApplication::setDesktopFileName(QStringLiteral("mirvell-teacher"));

    if (DBInit("InitDB.inr", 1) != 0)
        return 1; // the course database has said what is wrong and where
    if (PupilbaseInit("UserList.dat", true) != 0) {
        // Unlike a failure of the database, this one is reported here, with the folder, so that a
        // start in the wrong folder can be recognised.
        showFailure(QStringLiteral("Не удалось открыть список учеников: файл \"UserList.dat\" в папке \"%1\" "
                                   "не найден или повреждён.")
                        .arg(courseFolder()));
        // The database is already open at this point and the user list is not, so only the
        // database is closed.
        DBDestroy();
        return 1;
    }
    // A timer of 0 ms waits for an event loop, so the first look happens once journal.exec() is
    // running.
    if (qEnvironmentVariableIsSet("MIRVELL_STARTUP_PROBE"))
        QTimer::singleShot(0, reportWhatIsShown);
    {
        // The journal lives in a block of its own so that it is destroyed before the user list and
        // the database are closed below. The viewer takes a window handle and not a widget, hence
        // the conversion.
        JournalWindow journal([](QWidget *over) { TeacherShow(platform::handleOf(over)); });
        // The action returns whether the dialog changed the list of pupils; the actions after it
        // only write or print and return false.
        journal.addClassAction(QStringLiteral("Ученики"), [](QWidget *over) {
            PupilsDialog pupils(QDir::currentPath(), over);
            pupils.exec();
            return pupils.listChanged();
        });
        journal.addClassAction(QStringLiteral("Таблица результатов"), [](QWidget *over) {
            saveClassResultsAs(over);
            return false;
        });
        journal.addClassAction(QStringLiteral("Оценки для журнала"), [](QWidget *over) {
            saveRegisterMarksAs(over);
            return false;
        });
        journal.addClassAction(QStringLiteral("Отчёт об ученике…"), [](QWidget *over) {
            savePupilReportAs(over);
            return false;
        });
        journal.addClassAction(QStringLiteral("Обзор в PDF"), [](QWidget *over) {
            saveClassOverviewAs(over);
            return false;
        });
        journal.addClassAction(QStringLiteral("Печать"), [](QWidget *over) {
            printClassOverview(over);
            return false;
        });
        // The size is set besides the maximised state for a display without a window manager,
        // where nothing would carry out the maximising.
        journal.setGeometry(journal.screen()->availableGeometry());
        journal.setWindowState(Qt::WindowMaximized);
        journal.exec();
    }
    PupilbaseDestroy();
    DBDestroy();
    return 0;
}
