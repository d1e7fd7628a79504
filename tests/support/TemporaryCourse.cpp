/*
 * Gives a test a scratch folder as its current directory and goes back to the previous one at the
 * end. One method resolves relative names against the folder's own path, and reading, writing,
 * listing and copying go through it, so they do not depend on what the current directory is by
 * then.
 */
#include "TemporaryCourse.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TemporaryCourse::TemporaryCourse() : m_previousCurrent(QDir::currentPath())
{
    EXPECT_TRUE(m_folder.isValid());
    QDir::setCurrent(m_folder.path());
}

TemporaryCourse::~TemporaryCourse()
{
    // This body runs before the destructor of m_folder removes the folder, so the process has left
    // it by then; some systems refuse to remove a current directory.
    QDir::setCurrent(m_previousCurrent);
}

QString TemporaryCourse::filePath(const QString &relative) const
{
    return QDir(m_folder.path()).filePath(relative);
}

void TemporaryCourse::writeFile(const QString &relative, const QByteArray &bytes) const
{
    const QString path = filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void TemporaryCourse::makeFolder(const QString &relative) const
{
    ASSERT_TRUE(QDir().mkpath(filePath(relative)));
}

std::map<QString, QByteArray> TemporaryCourse::filesBelow(const QString &relative) const
{
    const QDir folder(filePath(relative));
    std::map<QString, QByteArray> files;
    QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // EXPECT_ here, since ASSERT_ needs a function that returns void.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
        files[folder.relativeFilePath(file.fileName())] = file.readAll();
    }
    return files;
}

QByteArray TemporaryCourse::readFile(const QString &relative) const
{
    QFile file(filePath(relative));
    // A missing file and an empty one give the same empty result.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TemporaryCourse::copyFrom(const QString &folder) const
{
    QDirIterator files(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = filePath(QDir(folder).relativeFilePath(file));
        if (files.fileInfo().isDir()) {
            QDir().mkpath(target); // the pupils' folders are empty at first
            continue;
        }
        QDir().mkpath(QFileInfo(target).path());
        // QFile::copy does not overwrite, so a file already at the target has to go first.
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(file, target)) << qPrintable(file);
    }
}
