/*
 * Looks up single entries by course path with findFile and checks the size and folder flag it
 * reports, or that it finds nothing. Names are matched without regard to letter case, and wildcard
 * characters stand for themselves. The tests need real files, since hidden, read-only and very
 * large ones are among the cases.
 */
#include "FileSearch.h"
#include "TemporaryCourse.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace platform;

TEST(FileSearch, FindsOneEntryWhateverItsAttributes)
{
    TemporaryCourse course;
    // The files differ in size, so the size found also tells which file was found.
    course.writeFile(QStringLiteral("disk/test.dat"), QByteArray(1234, 'x'));
    course.writeFile(QStringLiteral("disk/.hidden.dat"), QByteArray(7, 'x'));
    course.writeFile(QStringLiteral("disk/a*.dat"), QByteArray(3, 'x'));
    // The decoy for the wildcard cases: as patterns, a*.dat and ab?.dat would both match it. Size
    // 5 instead of 3, or any find for ab?.dat, would give that away.
    course.writeFile(QStringLiteral("disk/abc.dat"), QByteArray(5, 'x'));
    course.writeFile(QStringLiteral("disk/readonly.dat"), QByteArray(9, 'x'));
    QFile::setPermissions(course.filePath(QStringLiteral("disk/readonly.dat")), QFileDevice::ReadOwner);
    course.makeFolder(QStringLiteral("disk/folder"));

    struct Case {
        const char *coursePath;
        bool found;
        std::uint32_t size;
        bool isFolder;
    };
    const Case cases[] = {
        {"disk\\test.dat", true, 1234, false},
        {"DISK\\TEST.DAT", true, 1234, false},
        {"disk\\.hidden.dat", true, 7, false},
        {"disk\\readonly.dat", true, 9, false},
        {"disk\\folder", true, 0, true},
        {"disk\\a*.dat", true, 3, false}, // the literal name, not a pattern
        {"disk\\ab?.dat", false, 0, false},
        {"disk\\missing.dat", false, 0, false},
    };
    for (const Case &c : cases) {
        const auto found = findFile(QString::fromUtf8(c.coursePath));
        ASSERT_EQ(found.has_value(), c.found) << c.coursePath;
        if (found) {
            EXPECT_EQ(found->size, c.size) << c.coursePath;
            EXPECT_EQ(found->isFolder, c.isFolder) << c.coursePath;
        }
    }
}

TEST(FileSearch, ReportsTheLow32BitsOfTheSize)
{
    TemporaryCourse course;
    QFile big(course.filePath(QStringLiteral("big.iso")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // 4294967296 + 5 bytes: the lowest 32 bits hold just the 5 expected below.
    ASSERT_TRUE(big.resize((qint64(1) << 32) + 5)); // sparse: takes no room on disk
    big.close();
    const auto found = findFile(u"big.iso");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->size, 5u);
}

TEST(FileSearch, ADriveNotInTheTableHoldsNothing)
{
    // The table is empty, so Q: has no root to search under.
    EXPECT_FALSE(findFile(u"Q:\\anything", DriveTable()).has_value());
}
