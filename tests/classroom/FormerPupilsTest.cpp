// The folders of pupils taken off the list, as «Вернуть ученика…» offers them: which
// folders count, the name each is offered under and what each is said to hold.

#include "FormerPupils.h"
#include "ProgressRecord.h"
#include "RemovalNote.h"
#include "ReportFile.h"
#include "TemporaryCourse.h"

#include "DayDate.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace {

// The folder is spelled with other letter case, forward slashes and a trailing slash than
// Pupils/Ivanov on disk; the last row of the table below relies on the difference.
const QByteArray ListOfOne = "Иванов Петя\tПетя Иванов\tpupils/IVANOV/\t0\n";

// Gives exercise 1.1 a passed result on the day and exercise 1.2 a not-done record dated 30 days
// later. For 5 December 2026 the second record carries 4 January 2027, yet the rows expect
// 05.12.2026.
QByteArray progressWithResultOn(QDate day)
{
    TRecReport done = progressRecord(KindResPercentPassed, 80, dayCountOf(day));
    // With both dates equal, the expected text does not depend on which of them is taken as the
    // date of the result.
    done.DateEnd = done.DateBegin;
    // A later date on a record without a result is not a result.
    const TRecReport notDone = progressRecord(KindResNotDone, 0, dayCountOf(day.addDays(30)));
    return progressFileBytes({{{1, 1}, done}, {{1, 2}, notDone}});
}

// Builds one line of an answer log. The result is pasted in as raw JSON, so "null" makes an
// attempt without a result, and the closing newline lets calls be joined into a longer log.
QByteArray attemptOn(const char *isoTime, const char *result)
{
    return QByteArray("{\"version\":1,\"time\":\"") + isoTime
           + "\",\"section\":1,\"exercise\":5,\"kind\":14,\"result\":" + result + ",\"title\":\"Перевод\",\"items\":[]}\n";
}

// A note is a comment line followed by the pupil's line in the form of the user list, so reading
// it back means skipping the line that starts with #.
QByteArray noteOf(const UserListEntry &pupil)
{
    return "# убран\n" + userListLine(pupil) + '\n';
}

TEST(FormerPupils, AreTheFoldersWithAPupilsFilesThatNoPupilOfTheListUses)
{
    // Rows that are not offered leave name and contents empty, because the loop goes on to the
    // next row before comparing them.
    struct Row {
        const char *what;
        QString folder; // under Pupils
        std::map<QString, QByteArray> files;
        bool offered;
        QString name = {};
        QString contents = {};
    };
    // The damaged progress must take its date from the .bak copy. The log counts three attempts
    // but dates the last result 04.11.2026, since the attempt of 20 November has a null result; a
    // mark of 0 still counts as a result. Without a note the name offered is the folder's, with
    // one it is the name in the note. S1.wav is no recording, unlike S1_5.wav, and a note alone
    // does not make a folder worth offering.
    const Row rows[] = {
        {"a progress with a result", QStringLiteral("Kozlov"),
         {{QStringLiteral("Progress.rep"), progressWithResultOn(QDate(2026, 12, 5))}}, true, QStringLiteral("Kozlov"),
         QStringLiteral("прогресс; последний результат 05.12.2026")},
        {"a damaged progress and its copy", QStringLiteral("Kozlov"),
         {{QStringLiteral("Progress.rep"), "cut off"}, {QStringLiteral("Progress.bak"), progressWithResultOn(QDate(2026, 10, 1))}},
         true, QStringLiteral("Kozlov"), QStringLiteral("прогресс; последний результат 01.10.2026")},
        {"a progress set aside as damaged", QStringLiteral("Kozlov"),
         {{QStringLiteral("Progress.damaged-2026-12-01T10-00-00.rep"), "x"}}, true, QStringLiteral("Kozlov"),
         QStringLiteral("прогресс")},
        {"an answer log", QStringLiteral("Kozlov"),
         {{QStringLiteral("Answers.jsonl"), attemptOn("2026-11-03T10:15:04.120+03:00", "{\"kind\":4,\"mark\":67}")
                                                + attemptOn("2026-11-04T10:15:04.120+03:00", "{\"kind\":3,\"mark\":90}")
                                                + attemptOn("2026-11-20T10:15:04.120+03:00", "null")}},
         true, QStringLiteral("Kozlov"), QStringLiteral("3 попытки; последний результат 04.11.2026")},
        {"an archive of the answer log", QStringLiteral("Kozlov"),
         {{QStringLiteral("Answers-2026-01-10.jsonl"), attemptOn("2026-01-09T09:00:00.000+03:00", "{\"kind\":1,\"mark\":0}")}},
         true, QStringLiteral("Kozlov"), QStringLiteral("1 попытка; последний результат 09.01.2026")},
        {"recordings", QStringLiteral("Kozlov"), {{QStringLiteral("S1_5.wav"), "RIFF"}, {QStringLiteral("S2_1.wav"), "RIFF"}}, true,
         QStringLiteral("Kozlov"), QStringLiteral("2 записи голоса; последний результат 02.03.2026")},
        {"the note of its pupil's removal", QStringLiteral("Kozlov_2"),
         {{QStringLiteral("Progress.rep"), progressWithResultOn(QDate(2026, 12, 5))},
          {QString::fromLatin1(RemovalNoteName), noteOf({QStringLiteral("Козлов Костя"), QStringLiteral("Костя"),
                                                         QStringLiteral("Pupils\\Kozlov_2"), 1})}},
         true, QStringLiteral("Козлов Костя"), QStringLiteral("прогресс; последний результат 05.12.2026")},
        {"a note alone", QStringLiteral("Kozlov"),
         {{QString::fromLatin1(RemovalNoteName), noteOf({QStringLiteral("Козлов"), QStringLiteral("Козлов"),
                                                         QStringLiteral("Pupils\\Kozlov"), 0})}},
         false},
        {"other files only", QStringLiteral("Kozlov"),
         {{QStringLiteral("notes.txt"), "x"}, {QStringLiteral("S1.wav"), "RIFF"}, {QStringLiteral("Progress-recovery.txt"), "x"}}, false},
        {"an empty folder", QStringLiteral("Kozlov"), {}, false},
        {"the folder of a pupil of the list, written otherwise there", QStringLiteral("Ivanov"),
         {{QStringLiteral("Progress.rep"), progressWithResultOn(QDate(2026, 12, 5))}}, false},
    };
    // Each row gets a course of its own, so files of one row cannot turn up in the next.
    for (const Row &row : rows) {
        TemporaryCourse course;
        course.writeFile(QStringLiteral("UserList.dat"), ListOfOne);
        course.makeFolder(QStringLiteral("Pupils/Ivanov"));
        course.makeFolder(QStringLiteral("Pupils/") + row.folder);
        for (const auto &[name, bytes] : row.files) {
            const QString path = QStringLiteral("Pupils/%1/%2").arg(row.folder, name);
            course.writeFile(path, bytes);
            // Qt sets a file time only on an open file, and ReadWrite keeps the bytes just written
            // where WriteOnly alone would truncate them.
            QFile file(course.filePath(path));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // Recordings are dated by this time, hence 02.03.2026 in their row. The progress set
            // aside as damaged has the same file time but is expected to show no date.
            file.setFileTime(QDateTime(QDate(2026, 3, 2), QTime(12, 0)), QFileDevice::FileModificationTime);
        }
        // The list is handed over as entries, with the folder spelled just as in ListOfOne.
        const std::vector<FormerPupil> former =
            formerPupils(course.path(), {{QStringLiteral("Иванов Петя"), QStringLiteral("Петя Иванов"), QStringLiteral("pupils/IVANOV/"), 0}});
        if (!row.offered) {
            EXPECT_TRUE(former.empty()) << row.what;
            continue;
        }
        // Stops the test before former[0] is read from an empty vector. Exactly one also means
        // that the folder of the listed pupil was not offered beside it.
        ASSERT_EQ(former.size(), 1u) << row.what;
        // The folder comes back in the form the user list uses, with a backslash, whatever
        // separator the path on disk has.
        EXPECT_EQ(former[0].folder, QStringLiteral("Pupils\\") + row.folder) << row.what;
        EXPECT_EQ(former[0].name(), row.name) << row.what;
        EXPECT_EQ(former[0].contents(), row.contents) << row.what;
    }
}

// Writes a note and reads it back as an equal entry, then spoils the file and expects no entry at
// all.
TEST(FormerPupils, OfferTheNamesAndOrderThatTheNoteKeeps)
{
    TemporaryCourse course;
    const UserListEntry kozlov{QStringLiteral("Козлов Костя"), QStringLiteral("Костя"), QStringLiteral("Pupils\\Kozlov"), 1};
    course.makeFolder(QStringLiteral("Pupils/Kozlov"));
    ASSERT_TRUE(writeRemovalNote(course.filePath(QStringLiteral("Pupils/Kozlov")), kozlov, QDateTime(QDate(2026, 3, 2), QTime(9, 30))));
    // The name is spelled out instead of taken from RemovalNoteName, so a change of that constant
    // fails here; notes already lying in folders would no longer be found.
    const QByteArray note = course.readFile(QStringLiteral("Pupils/Kozlov/RemovedFromList.txt"));
    EXPECT_TRUE(note.startsWith("# Ученик убран из списка учеников 02.03.2026 09:30.")) << note.toStdString();
    EXPECT_EQ(readRemovalNote(course.filePath(QStringLiteral("Pupils/Kozlov"))), kozlov);
    // Two fields where the line of a pupil has four: the reader must give nothing rather than an
    // entry filled in halfway.
    course.writeFile(QStringLiteral("Pupils/Kozlov/RemovedFromList.txt"), "Козлов\tбез двух полей\n");
    EXPECT_EQ(readRemovalNote(course.filePath(QStringLiteral("Pupils/Kozlov"))), std::nullopt) << "a note spoilt by hand";
}

} // namespace
