// Every state a pupil's progress can be in, as the teacher's account finds it, in each of
// the teacher's views of the class: the journal's grid, the export and the overview. The
// reading runs in a process of its own (class_reader) under an ordinary account: root's
// tests run it as nobody, so that a folder closed to the teacher is really closed. Then
// what the teacher's account is told to do about a closed folder, done, opens it.

#include "PupilAccount.h"
#include "ReportFile.h"
#include "ScratchClass.h"
#include "SectionMark.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <optional>

namespace {

// The exit code stays -1 when the process could not be started or did not finish in time, so a
// check for 0 fails in those cases as well.
struct Reading {
    int exitCode = -1;
    QStringList lines;
    QString errors;
};

// The first item of the command is the program, the rest its arguments, passed without a shell:
// spaces and quotes in paths need no escaping.
Reading run(const QStringList &command, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(command.first(), command.mid(1));
    Reading reading;
    if (!process.waitForFinished(60000))
        return reading;
    reading.exitCode = process.exitCode();
    // Drops the empty piece after the last line break. A line whose fields are partly empty still
    // holds its tabs and is kept.
    reading.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    reading.errors = QString::fromUtf8(process.readAllStandardError());
    return reading;
}

// Sets exactly these permission bits and answers whether the system accepted them, so callers can
// assert on it.
bool setMode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// The layout option keeps the cells of a table row on one text line, which the patterns for the
// overview rely on. A failed or slow run gives an empty string.
QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    return process.waitForFinished(60000) ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

// The command a closed folder's tooltip gives the account the reading runs under.
QString remedyFor(const QString &folder)
{
    // An ordinary account owns the folder it closed, so opening it to the owner is enough. Under
    // root the reader is another account that gets in through its group. The capital X adds the
    // right to enter folders without making plain files executable.
    if (::geteuid() != 0)
        return QStringLiteral("chmod -R u+rX '%1'").arg(folder);
    return QStringLiteral("sudo chgrp -R nogroup '%1' && sudo chmod -R g+rX '%1'").arg(folder);
}

// Sets up one pupil for each state: marked, closed to the reader, finished without a mark,
// unfinished, damaged without a copy, and damaged with a good copy.
class ClassStatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pupils differ only in key, folder and results, since the name shown to the pupil
        // plays no part in these checks. Results are keyed by section and exercise, with exercise
        // 0 standing for the section as a whole.
        const auto pupil = [](const char *key, const char *folder, std::map<std::pair<std::int32_t, std::int32_t>, TRecReport> results) {
            return ScratchClass::Pupil{QString::fromUtf8(key), QStringLiteral("Имя"), QString::fromLatin1(folder), std::move(results)};
        };
        scratch.addPupil(pupil("Белов", "Belov", {{{1, 0}, storedResult(KindResPercentPassed, 85, 4)},
                                                 {{1, 1}, storedResult(KindResPercentPassed, 85, 4)},
                                                 {{1, 2}, storedResult(KindResViewed, 0, 3)}}));
        // The results are good ones, so their absence from the views can come only from the closed
        // folder.
        scratch.addPupil(pupil("Закрытов", "Closed", {{{1, 1}, storedResult(KindResPercentPassed, 95, 2)}}));
        // The section is passed, but in place of a percentage it holds the value for a section
        // without marks, which no view may print as a number.
        scratch.addPupil(pupil("Зорин", "Zorin", {{{1, 0}, storedResult(KindResPercentPassed, SectionWithoutMark, 4)},
                                                 {{1, 1}, storedResult(KindResViewed, 0, 3)},
                                                 {{1, 2}, storedResult(KindResViewed, 0, 4)}}));
        // Without a record for the section, its state is counted from the exercises: one failed at
        // 30%, one not passed, hence 0 of 2.
        scratch.addPupil(pupil("Орлов", "Orlov", {{{1, 1}, storedResult(KindResPercentFailed, 30, 5)},
                                                 {{1, 2}, storedResult(KindResPassFail, 0, 6)}}));
        scratch.addPupil(pupil("Уткин", "Utkin", {}));
        scratch.addPupil(pupil("Яшин", "Yashin", {}));
        // Long enough to hold a header, but not beginning with the format's mark, and with no
        // backup beside it: the pupil has nothing to show.
        scratch.course().writeFile(QStringLiteral("Pupils/Utkin/Progress.rep"), QByteArray(3000, '\0'));
        // These 8 bytes are shorter than the header, a different kind of damage. The valid backup
        // written next lets the views show its results, with a notice that they come from the
        // copy.
        scratch.course().writeFile(QStringLiteral("Pupils/Yashin/Progress.rep"), "MIRVREP1");
        scratch.course().writeFile(QStringLiteral("Pupils/Yashin/Progress.bak"),
                                   progressFileBytes({{{1, 1}, storedResult(KindResPercentPassed, 92, 7)}}));
        ASSERT_TRUE(scratch.open());
        // The account reads the course; only the one pupil's folder is closed to it.
        ASSERT_TRUE(setMode(scratch.course().path(), 0755));
        // Mode 0 shuts out the owner too, which is what closes the folder when the tests run under
        // an ordinary account.
        ASSERT_TRUE(setMode(closed(), 0));
        // A temporary folder is created for its owner alone, while the reader, possibly another
        // account, has to write the export and the overview into it.
        ASSERT_TRUE(setMode(output.path(), 0777));
    }
    // Runs even after a failed assertion. Without it an ordinary account could not clear the
    // closed folder when the scratch course is removed.
    void TearDown() override { setMode(closed(), 0755); }

    QString closed() const { return scratch.course().filePath(QStringLiteral("Pupils/Closed")); }

    // No pupil has results in the second section, so the readable ones show 0/1 there, and that
    // count ends their patterns for the overview.
    ScratchClass scratch{{{QStringLiteral("Семья"), {QStringLiteral("Текст"), QStringLiteral("Слова")}},
                          {QStringLiteral("Дом"), {QStringLiteral("Текст")}}}};
    QTemporaryDir output;
    PupilAccount teacher;
};

TEST_F(ClassStatesTest, EachStateInTheGridTheExportAndTheOverview)
{
    // A single run yields all three views: the grid as lines on standard output, the other two as
    // files in the output folder.
    const Reading reading = run(teacher.command(QStringLiteral(CLASS_READER), {output.path()}), scratch.course().path());
    ASSERT_EQ(reading.exitCode, 0) << qPrintable(reading.errors);

    // The grid: row by row, the name's cell and the first section's.
    std::map<QString, std::map<int, std::pair<QString, QString>>> grid; // pupil -> column -> (text, tooltip)
    std::map<int, QString> pupilOfRow;
    for (const QString &line : reading.lines) {
        const QStringList fields = line.split(u'\t');
        // Each line is one cell: row, column, text and tooltip. Line breaks inside a tooltip
        // arrive as a backslash and an n, so a cell never spreads over two lines.
        ASSERT_EQ(fields.size(), 4) << qPrintable(line);
        const int row = fields[0].toInt();
        // Column 0 must come before the other cells of its row, because it names the pupil they
        // are filed under. Only the word before the first space is kept: "Уткин — повреждён" is
        // filed as "Уткин".
        if (fields[1] == QLatin1String("0"))
            pupilOfRow[row] = fields[2].section(u' ', 0, 0);
        grid[pupilOfRow[row]][fields[1].toInt()] = {fields[2], fields[3]};
    }
    const QString csv = QString::fromUtf8(scratch.course().readFile(output.path() + QStringLiteral("/class.csv")));
    const QString overview = pdfText(output.filePath(QStringLiteral("class.pdf")));
    ASSERT_FALSE(overview.isEmpty()) << "pdftotext (poppler-utils) could not read the overview";
    const QString course = scratch.course().path();

    struct Row {
        const char *pupil;
        const char *name;       // the journal's name cell
        const char *section;    // the journal's cell of the first section
        QString sectionTip;     // a part of its tooltip
        QString csvLine;        // a line of the export, whole
        const char *overview;   // the pupil's line of the overview, as a pattern after the name
    };
    // The same record has to agree in all views: Белов's 85% stands in the grid, becomes mark 4
    // with 04.12.2026 in the export and "4 (85%)" in the overview. Зорин's section is finished,
    // but its mark stays empty. For Яшин the copy's one exercise, 92% with mark 5, gives 1 of 2.
    const Row rows[] = {
        {"Белов", "Белов", "85%", QStringLiteral("Раздел выполнен: 85% (оценка 4)."),
         QStringLiteral("Белов;Имя;1;Семья;;Раздел целиком;Выполнено 85%;4;04.12.2026;;;"), "4 \\(85%\\)\\s+0/1"},
        {"Закрытов", "Закрытов — нет доступа", "нет доступа",
         QStringLiteral("Нет доступа к «%1».").arg(closed()) + QStringLiteral("\\n") + QStringLiteral("Учётная запись учителя"),
         QStringLiteral("Закрытов;Имя;;;;;Нет доступа;;;;;Нет доступа к «%1».").arg(closed()), "нет доступа: Нет доступа к"},
        {"Зорин", "Зорин", "выполнен", QStringLiteral("Раздел выполнен; оценок в нём нет, только просмотр."),
         QStringLiteral("Зорин;Имя;1;Семья;;Раздел целиком;Выполнено;;04.12.2026;;;"), "выполнен\\s+0/1"},
        {"Орлов", "Орлов", "", QStringLiteral("Раздел не выполнен: сдано 0 из 2."),
         QStringLiteral("Орлов;Имя;1;Семья;;Раздел целиком;Сделано 0 из 2;;;;;"), "0/2\\s+0/1"},
        {"Уткин", "Уткин — повреждён", "повреждён",
         QStringLiteral("Файл успехов «%1/Pupils/Utkin/Progress.rep» повреждён: заголовок испорчен").arg(course),
         QStringLiteral("Уткин;Имя;;;;;Повреждён;;;;;Файл успехов «%1/Pupils/Utkin/Progress.rep» повреждён: заголовок "
                        "испорчен: файл начинается не с метки файла успехов. Копии Progress.bak нет.")
             .arg(course),
         "повреждён: Файл успехов"},
        {"Яшин", "Яшин — повреждён, показана копия", "", QStringLiteral("Раздел не выполнен: сдано 1 из 2."),
         QStringLiteral("Яшин;Имя;1;Семья;1;Текст;Выполнено 92%;5;07.12.2026;;;\"Файл успехов «%1/Pupils/Yashin/Progress.rep» "
                        "повреждён: в файле 8 байт, он короче своего заголовка. Показаны результаты из копии Progress.bak от ")
             .arg(course),
         "\\(копия\\)\\s+1/2\\s+0/1"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.pupil);
        const QString pupil = QString::fromUtf8(row.pupil);
        // Checked first because the lookups below would silently insert an empty entry for a
        // missing pupil.
        ASSERT_TRUE(grid.contains(pupil));
        EXPECT_EQ(grid[pupil][0].first, QString::fromUtf8(row.name));
        EXPECT_EQ(grid[pupil][1].first, QString::fromUtf8(row.section));
        EXPECT_TRUE(grid[pupil][1].second.contains(row.sectionTip)) << qPrintable(grid[pupil][1].second);
        // The leading line break ties the text to the start of a line; its end is left open, so
        // Яшин's text can stop before the date of the copy.
        EXPECT_TRUE(csv.contains(QStringLiteral("\r\n") + row.csvLine)) << qPrintable(row.csvLine) << "\nin:\n" << qPrintable(csv);
        // The name is escaped as plain text, while the rest of the row is meant as a pattern and
        // goes in raw. The start of a line is spelled out because the expression does not use
        // multiline mode.
        const QRegularExpression line(QStringLiteral("(^|\\n)\\s*") + QRegularExpression::escape(pupil) + QStringLiteral("\\s+")
                                      + QString::fromUtf8(row.overview));
        EXPECT_TRUE(overview.contains(line)) << qPrintable(line.pattern()) << "\nin:\n" << qPrintable(overview);
    }
    // What the teacher is told to do about the closed folder.
    EXPECT_TRUE(grid[QStringLiteral("Закрытов")][1].second.endsWith(remedyFor(closed()))) << qPrintable(grid[QStringLiteral("Закрытов")][1].second);
    // The advice is the last thing on the pupil's line, so in the export it is followed directly
    // by the line break.
    EXPECT_TRUE(csv.contains(remedyFor(closed()) + QStringLiteral("\r\n")));
    // Guards the section without marks: its special value must not surface as a percentage here or
    // in the overview.
    EXPECT_FALSE(csv.contains(QStringLiteral("-1%")));
    EXPECT_FALSE(overview.contains(QStringLiteral("-1%")));
}

// As root only: giving folders to other groups and running as another account needs it.
TEST(AccessAdvice, TheCommandTheTeacherIsGivenOpensTheFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the folders are given to other groups and read as nobody: that needs root";
    // Each look-up overwrites the last one's entry: the numbers are taken at once.
    const auto groupNumber = [](const char *name) -> std::optional<gid_t> {
        const ::group *entry = ::getgrnam(name);
        return entry ? std::optional<gid_t>(entry->gr_gid) : std::nullopt;
    };
    const std::optional<gid_t> daemonGroup = groupNumber("daemon");
    const std::optional<gid_t> noGroup = groupNumber("nogroup");
    const passwd *nobodyEntry = ::getpwnam("nobody");
    ASSERT_TRUE(daemonGroup && noGroup && nobodyEntry);
    // Copied out of the entry at once, since it lies in storage that a later look-up may reuse.
    const uid_t nobody = nobodyEntry->pw_uid;
    const gid_t nobodysGroup = nobodyEntry->pw_gid;
    const gid_t daemon = *daemonGroup;
    const gid_t nogroup = *noGroup;

    // Describes who may enter what, and the one command the teacher must be given for it.
    struct Row {
        const char *name;
        gid_t pupilsGroup;   // of the folder Pupils
        mode_t pupilsMode;
        gid_t folderGroup;   // of the pupil's folder
        mode_t folderMode;
        mode_t fileMode;     // of Progress.rep, root's own
        const char *command; // %1 the pupil's folder, %2 Pupils
    };
    // The advice is the smallest step that works. A folder already in nogroup needs only its mode
    // opened; one in root's group must change group first. Where Pupils and the folder share the
    // group daemon and 0750 already lets it read, the teacher joins the group, but a group unlike
    // the neighbours' is replaced instead. A closed progress file still belongs to root's group,
    // so chgrp is needed even though its folder does not. With Pupils itself closed, the command
    // names that folder.
    const Row rows[] = {
        {"in the folder's group, closed to it", 0, 0755, nogroup, 0700, 0644, "sudo chmod -R g+rX '%1'"},
        {"a folder of root's group", 0, 0755, 0, 0700, 0644, "sudo chgrp -R nogroup '%1' && sudo chmod -R g+rX '%1'"},
        {"a folder of the class's group, the teacher not in it", daemon, 0755, daemon, 0750, 0644,
         "sudo usermod -aG daemon nobody"},
        {"a folder of another group than its neighbours'", nogroup, 0755, 0, 0750, 0644,
         "sudo chgrp -R nogroup '%1' && sudo chmod -R g+rX '%1'"},
        {"the progress file closed", 0, 0755, nogroup, 0755, 0600, "sudo chgrp -R nogroup '%1' && sudo chmod -R g+rX '%1'"},
        {"the Pupils folder closed", 0, 0700, 0, 0755, 0644, "sudo chgrp -R nogroup '%2' && sudo chmod -R g+rX '%2'"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir course;
        // The temporary folder starts out private to root, which would stop nobody above Pupils
        // and hide the case being tested.
        ASSERT_TRUE(course.isValid() && setMode(course.path(), 0755));
        const QString pupils = course.filePath(QStringLiteral("Pupils"));
        const QString folder = pupils + QStringLiteral("/Ivanov");
        const QString file = folder + QStringLiteral("/Progress.rep");
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile progress(file);
        ASSERT_TRUE(progress.open(QIODevice::WriteOnly));
        progress.write(progressFileBytes({{{1, 1}, storedResult(KindResViewed, 0)}}));
        // Closing flushes the data, which the separate reader process could otherwise miss.
        progress.close();
        // Only the two folders change group. The file keeps the one it was created with, as the
        // row with the closed progress file expects.
        ASSERT_EQ(::chown(QFile::encodeName(pupils).constData(), 0, row.pupilsGroup), 0);
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, row.folderGroup), 0);
        ASSERT_TRUE(setMode(pupils, row.pupilsMode) && setMode(folder, row.folderMode) && setMode(file, row.fileMode));

        // Runs the reader as nobody with a chosen set of extra groups. They are always stated,
        // since otherwise root's own groups could be carried over and open what should be closed.
        const auto readAs = [&](const QString &groups) {
            return run({QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(nobody),
                        QStringLiteral("--regid=%1").arg(nobodysGroup), groups, QStringLiteral("--"),
                        QStringLiteral(CLASS_READER), QStringLiteral("--progress"), folder},
                       course.path());
        };
        const Reading shut = readAs(QStringLiteral("--clear-groups"));
        // The reader prints three lines, in order the state, the number of records and the
        // explanation, and the checks below address them by position.
        ASSERT_EQ(shut.lines.size(), 3) << qPrintable(shut.errors);
        EXPECT_EQ(shut.lines[0], QStringLiteral("state\tнет доступа"));
        // Plain replacement fills in every occurrence of a marker and does not mind that a row
        // uses only one of the two.
        const QString command = QString::fromUtf8(row.command).replace(QStringLiteral("%1"), folder).replace(QStringLiteral("%2"), pupils);
        EXPECT_TRUE(shut.lines[2].endsWith(QStringLiteral("\\n") + command)) << qPrintable(shut.lines[2]);

        // Done as the administrator would, or, for a new group, as the teacher's next login.
        QString groups = QStringLiteral("--clear-groups");
        // The usermod command is not run, as it would change the accounts of the machine. Giving
        // the reader the extra group has the same effect as a new login after it. The other
        // commands are really run, without sudo because the test is already root.
        if (command.contains(QStringLiteral("usermod")))
            groups = QStringLiteral("--groups=%1").arg(daemon);
        else
            ASSERT_EQ(run({QStringLiteral("sh"), QStringLiteral("-c"), QString(command).remove(QStringLiteral("sudo "))}, course.path())
                          .exitCode,
                      0);
        const Reading open = readAs(groups);
        ASSERT_EQ(open.lines.size(), 3) << qPrintable(open.errors);
        // An empty state means that nothing stands in the way any more; the single record written
        // above must then be found.
        EXPECT_EQ(open.lines[0], QStringLiteral("state\t")) << "read at last";
        EXPECT_EQ(open.lines[1], QStringLiteral("records\t1"));
    }
}

} // namespace
