/*
 * Answers where a course disk is by reading the description file, looking the disk up in it and
 * testing places for a file of the expected size. Each fault on the way is shown in a message box
 * and leaves the answer empty. The disk count is stored after each lookup and handed to the next
 * one, where it serves if the count cannot be read.
 */
#include "U_Mediaprobe.h"

#include "CoursePath.h"
#include "Cp1251.h"
#include "DriveTable.h"
#include "FileSearch.h"
#include "MessageBox.h"

#include <QFile>

namespace {

constexpr char16_t DescriptionFileName[] = u"inidisk.ind";

constexpr char16_t MessageCaption[] = u"Ошибка";
constexpr char16_t MessageCannotRead[] = u"Ошибка открытия файла с информацией о дисках. inidisk.ind";
constexpr char16_t MessageNoCount[] = u"Ошибка чтения файла о дисках. Количество дисков. inidisk.ind";
constexpr char16_t MessageNoDisks[] = u"Нет информации о дисках. 0 Дисков.";
constexpr char16_t MessageNoSuchDisk[] = u"Нет нужного номера диска.";
constexpr char16_t MessageDescriptionBroken[] = u"Ошибка чтения файла о дисках. Информация о диске.";

void showError(WindowHandle owner, const char16_t *text)
{
    MessageBoxQX(owner, common::toCp1251Lossy(text).constData(), common::toCp1251Lossy(MessageCaption).constData(),
                 platform::MessageBoxIconInformation);
}

bool holdsDisk(const std::optional<platform::FoundFile> &found, std::int32_t testSize)
{
    // The description holds a 32-bit size, so only the low 32 bits of the file's size count.
    return found && static_cast<std::int32_t>(found->size) == testSize;
}

} // namespace

const QByteArray &TMediaprobe::locate(WindowHandle owner, std::int32_t number)
{
    // Cleared first, so a failed call cannot return the place found by an earlier one.
    m_answer.clear();
    const std::optional<QByteArray> text = readDescriptionFile();
    if (!text)
        showError(owner, MessageCannotRead);
    // An unreadable file is looked up as an empty text, so the message about the missing count
    // follows the first one. With an earlier count of 3, disk 2 then ends as a broken description.
    const DiskLookup lookup = lookUpDisk(text ? QByteArrayView(*text) : QByteArrayView(), number, m_diskCount);
    m_diskCount = lookup.diskCount;
    if (!lookup.countRead)
        showError(owner, MessageNoCount);
    switch (lookup.outcome) {
    case DiskLookup::NoDisks:
        showError(owner, MessageNoDisks);
        break;
    case DiskLookup::NoSuchDisk:
        showError(owner, MessageNoSuchDisk);
        break;
    case DiskLookup::DescriptionBroken:
        showError(owner, MessageDescriptionBroken);
        break;
    case DiskLookup::Described:
        m_answer = search(lookup.description);
        break;
    }
    return m_answer;
}

std::optional<QByteArray> TMediaprobe::readDescriptionFile()
{
    // No drive letter in the name, so no drive table is needed to resolve it.
    QFile file(platform::hostPath(DescriptionFileName, platform::DriveTable()));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray text = file.readAll();
    // readAll returns whatever it got before a failure, so the error state has to be asked
    // separately.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return text;
}

QByteArray TMediaprobe::search(const DiskDescription &disk)
{
    const platform::DriveTable drives = platform::DriveTable::current();
    const QString testFile = common::fromCp1251(disk.testFile);
    if (!disk.root.isEmpty()) {
        // A fixed place is final: the drives are not searched even when it fails.
        const QString path = common::fromCp1251(disk.root) + testFile;
        // The answer is the root alone, without the test file's name.
        return holdsDisk(platform::findFile(path, drives), disk.testSize) ? disk.root.toByteArray() : QByteArray();
    }
    QByteArray answer;
    // Floppy letters A and B are never tried; when several drives hold the disk, the
    // last letter wins.
    for (char letter = 'C'; letter <= 'Z'; ++letter) {
        if (drives.drive(QLatin1Char(letter)).type != platform::DriveType::Cdrom)
            continue;
        // Letter D and a test file "a.txt" give "D:\a.txt".
        const QString path = QLatin1Char(letter) + QStringLiteral(":\\") + testFile;
        if (holdsDisk(platform::findFile(path, drives), disk.testSize)) {
            const char driveName[] = {letter, ':'};
            // The array has no closing zero, so its size is passed along.
            answer = QByteArray(driveName, sizeof driveName);
        }
    }
    return answer;
}
