// The teacher's programs reading a course folder, for the tests that run them under
// another account (root's tests as nobody). Run in the course folder:
//   class_reader OUTPUT-FOLDER      the journal's grid of the whole course, a cell a line:
//                                   row<TAB>column<TAB>text<TAB>tooltip (line breaks as \n);
//                                   then the export and the overview as OUTPUT-FOLDER/class.csv
//                                   and class.pdf
//   class_reader --progress FOLDER  one pupil's folder: "state<TAB>word", "records<TAB>count"
//                                   and "remedy<TAB>what gives access"

#include "ClassExport.h"
#include "ClassJournal.h"
#include "ClassOverview.h"
#include "JournalModel.h"
#include "ModuleFunctions.h"
#include "PupilProgress.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

void printLine(const QString &line)
{
    QString flat = line;
    flat.replace(u'\n', QStringLiteral("\\n"));
    std::fputs(qPrintable(flat + u'\n'), stdout);
}

int readOneFolder(const QString &folder)
{
    const PupilProgress progress = readPupilProgress(folder);
    printLine(QStringLiteral("state\t") + progressStateWord(progress.state));
    printLine(QStringLiteral("records\t%1").arg(progress.records.size()));
    printLine(QStringLiteral("remedy\t") + progress.remedy);
    return 0;
}

int readClass(const QString &output)
{
    if (DBInit("InitDB.inr", 1) != 0 || PupilbaseInit("UserList.dat", true) != 0)
        return 1;
    ClassJournal journal;
    journal.load(PupilbaseGetUserList());
    const JournalModel grid(journal);
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QModelIndex cell = grid.index(row, column);
            printLine(QStringLiteral("%1\t%2\t%3\t%4")
                          .arg(row)
                          .arg(column)
                          .arg(cell.data().toString(), cell.data(Qt::ToolTipRole).toString()));
        }
    }
    const auto exported = exportClassResults(QDir(output).filePath(QStringLiteral("class.csv")));
    const auto overview = exportClassOverview(QDir(output).filePath(QStringLiteral("class.pdf")));
    for (const auto *outcome : {&exported, &overview}) {
        if (!*outcome)
            std::fprintf(stderr, "%s\n", qPrintable(outcome->error()));
    }
    PupilbaseDestroy();
    DBDestroy();
    return exported && overview ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--progress"))
        return readOneFolder(arguments[2]);
    if (arguments.size() == 2)
        return readClass(arguments[1]);
    return 2;
}
