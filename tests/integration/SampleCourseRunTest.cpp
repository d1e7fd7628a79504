// A pupil works through the first section of the sample course with the real modules:
// the results reach the progress file and survive the program's end.

#include "BtnImgItList.h"
#include "Dlg_OkCancel.h"
#include "F_MainMirvellEng.h"
#include "MessageBox.h"
#include "ModuleFunctions.h"
#include "Pause.h"
#include "ScopedBackend.h"
#include "ShellParts.h"
#include "Sound.h"
#include "TemporaryCourse.h"
#include "UnattendedShell.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(SampleCourseRun, APupilsWorkIsKeptAndTheSectionCompleted)
{
    TemporaryCourse course;
    course.copyFrom(QStringLiteral(MIRVELL_DEMO_DIR));
    for (const QString &kept : QDir(course.filePath(QStringLiteral("Pupils/Ivanov"))).entryList({QStringLiteral("Progress*")}))
        QFile::remove(course.filePath(QStringLiteral("Pupils/Ivanov/") + kept));
    // Five exercises: the instruction, the text viewed, three graded ones; on to the next each time.
    course.writeFile(QStringLiteral("script.txt"), "1 0 3\n1 0 3\n3 90 3\n3 80 3\n3 85 0\n");
    qputenv("MIRVELL_DRILL_SCRIPT", course.filePath(QStringLiteral("script.txt")).toUtf8());
    qputenv("MIRVELL_PUPIL", QByteArray("Иванов Петя"));

    UnattendedShell shell;
    const std::vector<QString> &messages = shell.messages;
    const TDlgOkCancel dialog;
    {
        TFormMain form;
        const FormMainParts main(form);
        main.FormShow();
        ASSERT_FALSE(main.isEnding());
        ASSERT_EQ(main.ItemsMain.size(), 4u);
        ASSERT_EQ(main.ItemsSec.size(), 5u);
        main.ExecuteLesson(1, 1);
        EXPECT_EQ(main.ItemsMain[0]->mark(), QStringLiteral("85%"));
        EXPECT_EQ(main.ItemsSec[4]->mark(), QStringLiteral("85%"));
    } // the shutdown saves the report
    qunsetenv("MIRVELL_DRILL_SCRIPT");
    qunsetenv("MIRVELL_PUPIL");
    EXPECT_TRUE(messages.empty()) << qPrintable(messages.front());

    ASSERT_EQ(ReadReport("Pupils\\Ivanov"), 0);
    TRecReport record;
    GetRepExec(&record, 1, 0);
    EXPECT_EQ(record.KindRes, KindResPercentPassed);
    EXPECT_EQ(record.MarkRes, 85);
    GetRepExec(&record, 1, 1);
    EXPECT_EQ(record.KindRes, KindResViewed);
    GetRepExec(&record, 1, 3);
    EXPECT_EQ(record.MarkRes, 90);
    EXPECT_EQ(toStdString(record.FileRes1), "Pupils\\Ivanov\\S1_3.wav");
    EXPECT_TRUE(QFile::exists(course.filePath(QStringLiteral("Pupils/Ivanov/S1_3.wav"))));
    ReadReport("");
}

} // namespace
