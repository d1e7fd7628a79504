/*
 * Checks which folder chooseCourseFolder picks from the candidates in CoursePlaces, and the
 * Russian error it returns when none will do. With no named or classroom folder it prepares the
 * user's own one from the installed course, linking the material and keeping separate lists and
 * pupils' folders. The candidates are laid out under one temporary root, and calling the function
 * again with the same places plays the part of the next start.
 */
#include "CourseFolder.h"

#include "TemporaryCourse.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// An installed course as the package lays it out: material, the user list, the display
// setting and the pupils' folders.
void writeInstalledCourse(const TemporaryCourse &root, const QString &folder)
{
    // Each file holds just its own name, as these tests look only at whether the entries exist and
    // are links. The nested names also give the course its BitMap and Disk1 folders.
    for (const QString &name : {QStringLiteral("InitDB.inr"), QStringLiteral("inidisk.ind"),
                                QStringLiteral("ScreenSetings.inr"), QStringLiteral("BitMap/00.bmp"),
                                QStringLiteral("Disk1/Unit1/text.txt")})
        root.writeFile(folder + u'/' + name, name.toUtf8());
    root.writeFile(folder + QStringLiteral("/UserList.dat"), "Иванов\tПетя\tPupils\\Ivanov\t0\n");
    // The pupil's folder is left empty, so it has to be carried over as a folder even with no
    // files in it.
    root.makeFolder(folder + QStringLiteral("/Pupils/Ivanov"));
}

class CourseFolderTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so each starts with a fresh installed
    // course. Named and classroom folders are added by the tests that need them.
    CourseFolderTest() { writeInstalledCourse(root, QStringLiteral("installed")); }

    CoursePlaces places() const
    {
        // The two empty members are the named and classroom folders, meaning that none was given.
        // The user's folder is only a path at this point: nothing has created it, so
        // chooseCourseFolder must.
        return {{}, {}, root.filePath(QStringLiteral("home/mirvell-english/course")),
                root.filePath(QStringLiteral("installed"))};
    }

    TemporaryCourse root;
};

TEST_F(CourseFolderTest, ANamedFolderComesFirstThenTheClassroomThenTheUsersOwn)
{
    // Both folders exist in all three cases. What differs is only whether their paths are passed
    // in, so a folder that merely lies on the disk must not be chosen.
    writeInstalledCourse(root, QStringLiteral("named"));
    writeInstalledCourse(root, QStringLiteral("classroom"));
    struct Case {
        const char *what;
        bool named, classroom;
        QString chosen;
    };
    const Case cases[] = {
        {"named and classroom", true, true, QStringLiteral("named")},
        {"classroom only", false, true, QStringLiteral("classroom")},
        {"neither", false, false, QStringLiteral("home/mirvell-english/course")},
    };
    for (const Case &c : cases) {
        // Starting from fresh places keeps a folder set by one case from reaching the next.
        CoursePlaces where = places();
        if (c.named)
            where.named = root.filePath(QStringLiteral("named"));
        if (c.classroom)
            where.classroom = root.filePath(QStringLiteral("classroom"));
        const auto folder = chooseCourseFolder(where);
        ASSERT_TRUE(folder) << c.what << ": " << folder.error().toStdString();
        EXPECT_EQ(folder.value(), root.filePath(c.chosen)) << c.what;
    }
}

TEST_F(CourseFolderTest, TheUsersOwnFolderLinksTheMaterialAndKeepsItsOwnListsAndPupils)
{
    const CoursePlaces where = places();
    ASSERT_TRUE(chooseCourseFolder(where));
    // The call above has already filled this folder, so the checks below look at the result of a
    // first start.
    const QDir user(where.userFolder);
    // BitMap and Disk1 are linked as whole folders, so the link is the top entry itself and not
    // the files inside it.
    for (const QString &linked : {QStringLiteral("InitDB.inr"), QStringLiteral("BitMap"), QStringLiteral("Disk1")})
        EXPECT_TRUE(QFileInfo(user.filePath(linked)).isSymLink()) << qPrintable(linked);
    // These are changed while the course is used. Through a link, such writes would land in the
    // installed course instead of the user's copy.
    for (const QString &own : {QStringLiteral("UserList.dat"), QStringLiteral("ScreenSetings.inr"), QStringLiteral("Pupils")})
        EXPECT_FALSE(QFileInfo(user.filePath(own)).isSymLink()) << qPrintable(own);
    EXPECT_TRUE(QFileInfo(user.filePath(QStringLiteral("Pupils/Ivanov"))).isDir());

    // The user's changes survive the next start; material the package adds later appears.
    root.writeFile(QStringLiteral("home/mirvell-english/course/UserList.dat"), "Свой список\n");
    // The list and this result stand for the user's work. The second call finds both in place and
    // must leave their contents as they are.
    root.writeFile(QStringLiteral("home/mirvell-english/course/Pupils/Ivanov/Progress.rep"), "results");
    root.writeFile(QStringLiteral("installed/Disk2/disk2.id"), "2");
    // Disk2 is a new top entry and can simply be linked. Pupils is the user's own folder and
    // already exists, so a new pupil inside it appears only if the function also looks one level
    // down.
    root.makeFolder(QStringLiteral("installed/Pupils/Smirnova"));
    ASSERT_TRUE(chooseCourseFolder(where));
    EXPECT_EQ(root.readFile(QStringLiteral("home/mirvell-english/course/UserList.dat")), "Свой список\n");
    EXPECT_EQ(root.readFile(QStringLiteral("home/mirvell-english/course/Pupils/Ivanov/Progress.rep")), "results");
    EXPECT_TRUE(QFileInfo(user.filePath(QStringLiteral("Disk2"))).isSymLink());
    // isDir follows links, so this asks only that the new pupil's folder can be reached as a
    // folder.
    EXPECT_TRUE(QFileInfo(user.filePath(QStringLiteral("Pupils/Smirnova"))).isDir());
}

TEST_F(CourseFolderTest, AnUnusableFolderIsToldInRussianNamingIt)
{
    root.writeFile(QStringLiteral("a file"), "x");
    writeInstalledCourse(root, QStringLiteral("no list"));
    // The course is written whole and then loses one file, so the missing list is the only reason
    // left to refuse it.
    QFile::remove(root.filePath(QStringLiteral("no list/UserList.dat")));
    struct Case {
        QString named;
        QString message;
    };
    const Case cases[] = {
        {root.filePath(QStringLiteral("nowhere")),
         QStringLiteral("Папка курса «%1» не найдена.").arg(root.filePath(QStringLiteral("nowhere")))},
        {root.filePath(QStringLiteral("a file")),
         QStringLiteral("«%1» — это файл, а не папка курса.").arg(root.filePath(QStringLiteral("a file")))},
        {root.filePath(QStringLiteral("no list")),
         QStringLiteral("В папке курса «%1» нет «UserList.dat».").arg(root.filePath(QStringLiteral("no list")))},
    };
    for (const Case &c : cases) {
        // The user's folder and the installed course stay usable here. An error therefore also
        // shows that a bad named folder is reported and not quietly replaced by the user's own.
        CoursePlaces where = places();
        where.named = c.named;
        const auto folder = chooseCourseFolder(where);
        ASSERT_FALSE(folder) << c.named.toStdString();
        // Only the beginning is compared, which leaves the message free to go on with advice or
        // details.
        EXPECT_TRUE(folder.error().startsWith(c.message)) << folder.error().toStdString();
    }

    CoursePlaces notInstalled = places();
    // With nothing named, the choice falls to the user's folder, which cannot be prepared without
    // an installed course to take the material from.
    notInstalled.installedCourse = root.filePath(QStringLiteral("missing"));
    const auto folder = chooseCourseFolder(notInstalled);
    ASSERT_FALSE(folder);
    EXPECT_TRUE(folder.error().startsWith(QStringLiteral("Курс не установлен"))) << folder.error().toStdString();
}

} // namespace
