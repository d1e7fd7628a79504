// The journal, the export and the overview, which run while pupils work, left open beside
// a damaged progress file: every byte of the pupil's folder stays as it was (names, sizes,
// contents, times), while the teacher sees what the copy holds, marked as the copy's. The
// real outside modules are linked: the progress service, through which the course loads a
// pupil, sets such a file aside, and the same look at the folder sees that.

#include "AnswerLog.h"
#include "ClassExport.h"
#include "ClassOverview.h"
#include "JournalWindow.h"
#include "ModuleFunctions.h"
#include "ReportFile.h"
#include "ScratchClass.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace {

using FolderSnapshot = std::map<QString, std::tuple<qint64, QDateTime, QByteArray>>;

FolderSnapshot snapshotOf(const QString &folder)
{
    FolderSnapshot files;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(entry.filePath());
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        files[entry.fileName()] = {entry.size(), entry.lastModified(), bytes};
    }
    return files;
}

TEST(JournalReadsOnly, BesideADamagedProgressFileEveryByteOfThePupilsFolderStays)
{
    ScratchClass scratch({{QStringLiteral("Семья"), {QStringLiteral("Текст"), QStringLiteral("Слова")}}});
    scratch.addPupil({QStringLiteral("Ivanov"), QStringLiteral("Петя"), QStringLiteral("Ivanov"), {}});
    const QString folder = scratch.course().filePath(QStringLiteral("Pupils/Ivanov"));
    const ProgressRecords saved{{{1, 1}, storedResult(KindResPercentPassed, 88, 3)}};
    scratch.course().writeFile(QStringLiteral("Pupils/Ivanov/Progress.bak"), progressFileBytes(saved));
    scratch.course().writeFile(QStringLiteral("Pupils/Ivanov/Progress.rep"), progressFileBytes(saved).left(700));
    Attempt attempt;
    attempt.time = QDateTime(QDate(2026, 12, 3), QTime(10, 0));
    attempt.section = 1;
    attempt.exercise = 1;
    attempt.kind = 14;
    attempt.title = QStringLiteral("Текст");
    attempt.result = AttemptResult{KindResPercentPassed, 88};
    ASSERT_TRUE(AnswerLog(folder).append(attempt));
    ASSERT_TRUE(scratch.open());
    const FolderSnapshot before = snapshotOf(folder);
    ASSERT_EQ(before.size(), 4u) << "Progress.rep, Progress.bak, Answers.jsonl and its index";

    QTemporaryDir reports;
    {
        JournalWindow window;
        window.load();
        window.sectionChoice()->setCurrentIndex(1);
        const QAbstractItemModel *grid = window.grid()->model();
        ASSERT_EQ(grid->rowCount(), 1);
        EXPECT_EQ(grid->index(0, 0).data().toString(), QStringLiteral("Ivanov — повреждён, показана копия"));
        EXPECT_EQ(grid->index(0, 1).data().toString(), QStringLiteral("88% [1]")) << "the copy's result";
        window.grid()->setCurrentIndex(grid->index(0, 1)); // its attempts and the class's weak points are read
        for (int look = 0; look < 3; ++look)
            window.refresh();
        EXPECT_TRUE(exportClassResults(reports.filePath(QStringLiteral("class.csv"))));
        EXPECT_TRUE(exportClassOverview(reports.filePath(QStringLiteral("class.pdf"))));
    }
    EXPECT_EQ(snapshotOf(folder), before) << "the journal or a report changed the pupil's folder";
    EXPECT_TRUE(scratch.course().readFile(reports.filePath(QStringLiteral("class.csv"))).contains("Выполнено 88%"));

    ::testing::internal::CaptureStderr(); // where the service says what it recovered
    EXPECT_EQ(ReadReport("Pupils\\Ivanov"), 0);
    ::testing::internal::GetCapturedStderr();
    EXPECT_NE(snapshotOf(folder), before) << "the look at the folder would not have seen a change";
}

} // namespace
