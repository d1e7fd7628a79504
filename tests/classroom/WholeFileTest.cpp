#include "WholeFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << qPrintable(path);
    return status.st_mode & 07777;
}

} // namespace

// A file of the course folder is left writable for the class's group; a report the teacher
// saves into a folder her group may write, outside the course, is left as the system makes it.
TEST(WholeFile, OnlyACourseFolderFileIsSharedWithTheFoldersGroup)
{
    const mode_t oldMask = ::umask(022);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0775), 0);
    struct Case {
        const char *name;
        FileSharing sharing;
        mode_t mode;
    };
    for (const Case &c : {Case{"UserList.dat", FileSharing::LikeItsCourseFolder, 0664},
                          Case{"marks.csv", FileSharing::AsTheSystemMakesIt, 0644}}) {
        SCOPED_TRACE(c.name);
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(writeWholeFile(path, "line\n", c.sharing));
        EXPECT_EQ(modeOf(path), c.mode);
    }
    ::umask(oldMask);
}
