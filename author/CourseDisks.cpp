/*
 * Finds the root of a course disk by looking for its test file, which must have the size that the
 * description gives. A disk with a described root is looked for there alone; one without is sought
 * in the CD-ROM drives from D to Z and then in the subfolders of the current folder, and the first
 * match wins. Nothing is remembered between calls, so each one looks the disk up and searches
 * anew; readAuthoredCourse keeps the answers for that reason.
 */
#include "CourseDisks.h"

#include "Cp1251.h"
#include "DiskDescription.h"
#include "DriveTable.h"
#include "FileSearch.h"

#include <QDir>

namespace {

using Root = common::Expected<QString>;

// A folder with the test file's name does not count, nor does a file of another size.
bool holds(const QString &testPath, std::int32_t size)
{
    const auto found = platform::findFile(testPath);
    return found && !found->isFolder && static_cast<std::int64_t>(found->size) == size;
}

} // namespace

CourseDisks::CourseDisks(QByteArray description, QString descriptionName)
    : m_description(std::move(description)), m_descriptionName(std::move(descriptionName))
{
}

Root CourseDisks::root(int number) const
{
    const DiskLookup lookup = lookUpDisk(m_description, number, 0);
    switch (lookup.outcome) {
    case DiskLookup::NoDisks:
        return Root::failure(QStringLiteral("Файл «%1»: в строке 1 нет числа дисков больше нуля.").arg(m_descriptionName));
    case DiskLookup::NoSuchDisk:
        return Root::failure(QStringLiteral("Файл «%1»: диска %2 нет, описано дисков: %3.")
                                 .arg(m_descriptionName)
                                 .arg(number)
                                 .arg(lookup.diskCount));
    case DiskLookup::DescriptionBroken:
        return Root::failure(QStringLiteral("Файл «%1»: описание диска %2 неполно или размер тестового файла не число "
                                            "(четыре строки на диск: корень, тестовый файл, его размер, число).")
                                 .arg(m_descriptionName)
                                 .arg(number));
    case DiskLookup::Described: break;
    }
    const DiskDescription &disk = lookup.description;
    const QString testFile = common::fromCp1251(disk.testFile);
    if (!disk.root.isEmpty()) {
        const QString root = common::fromCp1251(disk.root);
        // Root and test file are joined as they are written, with no separator added, unlike in
        // the searches below. A miss ends the lookup, without trying the drives or folders.
        if (holds(root + testFile, disk.testSize))
            return root;
        return Root::failure(QStringLiteral("Диск %1 не найден: нет файла «%2» размером %3 байт (файл «%4»).")
                                 .arg(number)
                                 .arg(root + testFile)
                                 .arg(disk.testSize)
                                 .arg(m_descriptionName));
    }
    const platform::DriveTable drives = platform::DriveTable::current();
    for (char16_t letter = u'D'; letter <= u'Z'; ++letter) {
        const platform::Drive drive = drives.drive(QChar(letter));
        // The root carries no trailing backslash: for drive E the result is "E:", and the
        // separator is added only for the test.
        const QString root = QString(QChar(letter)) + u':';
        if (drive.type == platform::DriveType::Cdrom && holds(root + u'\\' + testFile, disk.testSize))
            return root;
    }
    // Sorted by name, so that if two folders hold the test file, the same one is chosen on each
    // run. The root returned is the bare folder name, which is valid only relative to the current
    // folder.
    const QStringList folders = QDir::current().entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &folder : folders) {
        if (holds(folder + u'\\' + testFile, disk.testSize))
            return folder;
    }
    return Root::failure(QStringLiteral("Диск %1 не найден: ни в дисководе, ни в папке курса нет файла «%2» размером "
                                        "%3 байт (файл «%4»).")
                             .arg(number)
                             .arg(testFile)
                             .arg(disk.testSize)
                             .arg(m_descriptionName));
}
